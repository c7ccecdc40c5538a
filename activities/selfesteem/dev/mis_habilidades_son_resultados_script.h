#pragma once
// The summary of the earlier camera screen of "Mis habilidades son...":
// Enter in the text field, or TemaFavoritoContinuar, glides the camera to
// the summary and a second later types every chosen skill at once (one more
// character every two frames), with "Mi otra habilidad es: " and the typed
// text in cyan after them. Back glides up; finish goes back to the submenu.
// Nothing is stored.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class MisHabilidadesSonResultadosScript : public engine::Component {
public:
    static constexpr int kImagenes = 19;
    static constexpr float kSegundosCamara = 0.7f;
    static const std::array<const char*, kImagenes>& lineas();

    engine::Handle<engine::Object> ScrollController;  // carries the ScrollControlMHS
    std::vector<engine::Handle<engine::Text>> textoResultado;
    engine::Handle<engine::Object> InputText, camara, posicionCamara1, posicionCamara2, Fader;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void TemaFavoritoContinuar();
    void MostrarResultados();
    void AtrasResultados();
    void ContinuarResultados();

private:
    void glide(const engine::Handle<engine::Object>& destino);
    void detenerResumen();

    std::vector<engine::SequenceId> escribiendo_;
    engine::SequenceId camara_;
    bool editando_ = false;  // the field was being edited at the end of the last frame
    bool sinSalto_ = false;  // no tap skips these lines
    bool terminando_ = false;
};

}  // namespace ondrel
