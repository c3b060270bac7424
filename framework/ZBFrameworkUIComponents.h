#pragma once
// Makes the framework's UI components (buttons, cutscene player and images, standalone cutscenes,
// camera, tweens, authoring settings) creatable by name from scene and template files. Call once
// at start-up; a static library drops registrations that nothing else pulls in.

class ZBFrameworkUIComponents {
public:
    static void RegisterAll();
};
