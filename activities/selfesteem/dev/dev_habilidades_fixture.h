#pragma once
// The questionnaire harness with the earlier my-skills scenes registered.
#include "activities/selfesteem/cuestionario_comun/cuestionario_fixture.h"
#include "activities/selfesteem/dev/dev_habilidades_scenes.h"

namespace ondrel {

class DevHabilidadesFixture : public CuestionarioFixture {
protected:
    DevHabilidadesFixture() { registerDevHabilidadesScenes(h.app()); }
};

}  // namespace ondrel
