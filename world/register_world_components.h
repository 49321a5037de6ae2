#pragma once
// Registers the sea world's component types for scene files: the drag camera and its helpers
// ("Kavrel", "CameraBounds", "KavrelSnapBox", "JoystickCameraPan", "KavrelDolly",
// "KavrelZoomTarget") and the map components ("Kordinat", "HaritaKontrol").

namespace platform {
class ComponentRegistry;
}

void register_world_components(platform::ComponentRegistry& registry);
