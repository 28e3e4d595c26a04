#pragma once
// The boutique's panel (and the closet's), built over any scene that opens them: the mode
// selection and the free-mode dress-up scenes.
#include <vector>

#include "content/kit/Ui.h"
#include "engine/media/AudioSource.h"

class Boutique;

namespace content {

// The boutique's full-screen panel under `root`, hidden until opened.
Boutique* boutiquePanel(eng::Object* root, const std::vector<eng::AudioSource*>& sounds);

}  // namespace content
