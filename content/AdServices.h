#pragma once
namespace eng {
class Scene;
}

// The persistent objects of the advertising kit, built in the first scene: the configuration,
// the two ad-service adapters, the network check, the analytics starter and the reminders.
// Tests that open a later scene on its own build them with this too.
namespace content {
void buildAdServices(eng::Scene& scene);
}
