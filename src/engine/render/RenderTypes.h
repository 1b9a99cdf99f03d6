#pragma once
// Registers the rendering, camera-rig and audio components with the component registry, so
// templates and scenes can name them: "Camera", "Light", "MeshRenderer", "MeshFilter",
// "SkinnedMeshRenderer", "ParticleSystem", "VirtualCamera", "BlendListCamera", "CameraBrain",
// "AudioSource", "AudioListener" (plus their simple fields). Call once at start-up and in tests.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
