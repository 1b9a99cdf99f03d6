#pragma once
// Developer scenes open by name: a scene that no open package offers is looked up as the
// built-in or downloaded package "scene_" + its lower-case name, opened for the load (with its
// dependencies), built and released again. The game's own scenes keep their own loads; this
// only serves names nothing else knows (the extra scenes a test scene loads next to itself by
// name through the scene manager). Also registers the test scenes' components.
namespace Morvane {

// Adds the scene source (again after an engine reset) and registers the test components.
void RegisterDeveloperScenes();

}  // namespace Morvane
