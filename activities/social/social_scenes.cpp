/*
 * Binds each scene name of the area to the function that builds it; loads and scripts find a scene
 * by this exact text, so renaming one means changing its callers too.
 */
#include "activities/social/social_scenes.h"

#include "engine/core/app.h"

namespace ondrel {

void registerSocialScenes(engine::App& app) {
    app.registerScene("HabilidadesSociales_BuenosDias", buildBuenosDias);
    app.registerScene("HabilidadesSociales_PautasSociales", buildPautasSociales);
    app.registerScene("HabilidadesSociales_Distancia", buildDistancia);
    app.registerScene("HabilidadesSociales_ContactoVisual", buildContactoVisual);
    app.registerScene("HabilidadesSociales_IntroContactoVisual", buildIntroContactoVisual);
    app.registerScene("Dev_IntroContactoVisualVideo", buildDevIntroContactoVisualVideo);
}

}  // namespace ondrel
