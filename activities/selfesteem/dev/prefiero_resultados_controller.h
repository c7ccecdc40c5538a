#pragma once
// The earlier summary-only screen of "Lo que prefiero": each call of
// MostrarResultados types the line of the first picture flag set in the
// scene (and clears it), and the lines follow each other two frames apart;
// with no flag left the "Prefiero: " line with the typed text ends it.
// Nothing stored; leaving goes back to the submenu.
#include <array>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ondrel {

class PrefieroResultadosController : public engine::Component {
public:
    static const std::array<const char*, 12>& lineas();

    std::array<bool, 12> imagenesSel{};
    std::vector<engine::Handle<engine::Text>> textoResultado;
    engine::Handle<engine::Object> inputText, Fader, camara, posicionCamara1;
    engine::Handle<Boton> botonContinuar;
    bool detenerse = false;
    int c = 0;

    void start() override;
    void MostrarResultados();
    void TextChanged();
    void AtrasResultados();
    void ContinuarResultados();
    void prefieroOtroContinuar() {}

private:
    engine::SequenceId escribiendo_, camara_;
    bool terminando_ = false;
    bool adelantar_ = false;  // no tap skips here
};

}  // namespace ondrel
