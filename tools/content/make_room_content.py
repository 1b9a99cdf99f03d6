#!/usr/bin/env python3
"""Writes the room's common content of the sample content set.

  content/packages/camera_collider/    CameraCollider (the camera's contact volume: a small trigger
                                       sphere on a kinematic body that follows the main camera)
  content/packages/scene_roomcommon/   the additive scene RoomCommon: the three fixed room cameras,
                                       each a "RoomCamera"-tagged stand with a turning pivot and the
                                       camera (RoomCameraController) dollied along the pivot's z,
                                       and the room's main camera (tagged "MainCamera", eye height
                                       at the front of the room, looking at the pets' area)
  content/packages/spawn_points/       SpawnPoints (where the room's pets are put: three points inside
                                       the pets' active area, |x| <= 1.8, |z| <= 2.8)
  content/packages/room_recording/     RecordingCamera (the capture camera: RecordingController,
                                       CRecordingCamera) and RecordingLogo (the frame overlay on the
                                       "Recording" layer, which the main camera does not draw)

The cameras stand inside the pet camera's room bounds (x -2.5..4, z -5..5, below 1.7) and look at
the middle of the pets' area.

Rerun after changing the layout below:  python3 tools/content/make_room_content.py
"""
import json
import math
import pathlib

from make_debugmenu_content import debug_menu_object

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
LOOK_AT = (0.0, 0.3, 0.0)
# (position, yaw bounds, pitch bounds, dolly distance) of each fixed camera, in scene order.
CAMERAS = [
    ((3.6, 1.5, 4.4), (-25, 25), (-10, 15), 1.5),
    ((-2.2, 1.5, 4.4), (-25, 25), (-10, 15), 1.5),
    ((0.8, 1.6, -4.6), (-35, 35), (-10, 20), 2.0),
]


def look_euler(pos, target):
    dx, dy, dz = (t - p for p, t in zip(pos, target))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def camera_collider():
    return {"name": "CameraCollider", "components": [
        {"type": "CameraCollider"},
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.2}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
    ], "children": []}


def room_camera(index, pos, yaw, pitch, dolly):
    name = f"RoomCamera{index + 1:02d}"
    controller = {"type": "RoomCameraController", "fields": {
        "_parent": {"$ref": f"RoomCommon/{name}/Pivot"}, "_dollyDistance": dolly,
        "_yawMin": yaw[0], "_yawMax": yaw[1], "_pitchMin": pitch[0], "_pitchMax": pitch[1],
        "_moveSpeed": 1.0, "_rotationSpeed": 1.0}}
    camera = {"name": "Camera", "components": [controller], "children": []}
    pivot = {"name": "Pivot", "components": [], "children": [camera]}
    return {"name": name, "tag": "RoomCamera",
            "transform": {"position": list(pos), "euler": look_euler(pos, LOOK_AT)},
            "components": [], "children": [pivot]}


MAIN_CAMERA = (0.0, 1.2, 2.8)


def main_camera():
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": list(MAIN_CAMERA), "euler": look_euler(MAIN_CAMERA, LOOK_AT)},
            "components": [{"type": "Camera"}, {"type": "AudioListener"}], "children": []}


def room_common():
    cameras = [room_camera(i, *c) for i, c in enumerate(CAMERAS)]
    # The hidden debug menu rides with the room (make_debugmenu_content.py owns it).
    return {"objects": [{"name": "RoomCommon", "components": [], "children": cameras + [main_camera()]},
                        debug_menu_object()]}


SPAWN_POINTS = [((0.0, 0.0, 0.0), 180), ((-1.0, 0.0, 0.8), 150), ((1.0, 0.0, -0.8), 210)]


def spawn_points():
    points = [{"name": f"SpawnPoint{i + 1:02d}", "transform": {"position": list(pos), "euler": [0, yaw, 0]},
               "components": [], "children": []} for i, (pos, yaw) in enumerate(SPAWN_POINTS)]
    refs = [{"$ref": p["name"]} for p in points]
    return {"name": "SpawnPoints", "components": [{"type": "SpawnPoints", "fields": {"_points": refs}}],
            "children": points}


RECORDING_LAYER = 8  # the first user layer, "Recording"


def recording_camera():
    return {"name": "RecordingCamera", "components": [
        {"type": "Camera", "fields": {"nearClipPlane": 0.05}},
        {"type": "CRecordingCamera"},
        {"type": "RecordingController"},
    ], "children": []}


def recording_logo():
    frame = {"name": "Frame", "layer": RECORDING_LAYER, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
        {"type": "Image", "fields": {"raycastTarget": False}}], "children": []}  # drawn only, never tapped
    return {"name": "RecordingLogo", "layer": RECORDING_LAYER, "components": [
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"sortingOrder": 50}},
        {"type": "RecordingUI", "fields": {"canvas": {"$ref": ""}, "frame": {"$ref": "Frame"}}},
    ], "children": [frame]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    package = {"dependencies": [], "downloadable": False}
    write(ROOT / "camera_collider" / "package.json", package)
    write(ROOT / "camera_collider" / "CameraCollider.template.json", camera_collider())
    write(ROOT / "scene_roomcommon" / "package.json", package)
    write(ROOT / "scene_roomcommon" / "RoomCommon.scene.json", room_common())
    write(ROOT / "spawn_points" / "package.json", package)
    write(ROOT / "spawn_points" / "SpawnPoints.template.json", spawn_points())
    write(ROOT / "room_recording" / "package.json", package)
    write(ROOT / "room_recording" / "RecordingCamera.template.json", recording_camera())
    write(ROOT / "room_recording" / "RecordingLogo.template.json", recording_logo())


if __name__ == "__main__":
    main()
