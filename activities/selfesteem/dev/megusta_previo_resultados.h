#pragma once
// The summary page of the earlier likes and difficulties screens: continue
// (its button, or Enter while the field is being edited) glides the camera
// down and, a second later, types every chosen picture's line at the same
// time, each by its own typewriter, and the typed text last in cyan. Back
// empties the lines and glides up; exit fades and loads the submenu.
// Nothing is stored.
//
// Continue and back first cancel a pending start and stop every line
// still typing, so two fills never write the same lines; exit runs once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace ondrel {

class ResumenPrevio : public engine::Component {
public:
    // What a form of the screen types.
    struct Forma {
        std::vector<const char*> lineas;  // picture k's line
        const char* prefijo;              // before the typed text on the last line
        const char* cierre;               // after it
        size_t porPaso;                   // code points added at each step
        double espera;                    // seconds between steps (0: one frame)
    };

    engine::Handle<engine::Object> ScrollController;  // carries the picture page
    std::vector<engine::Handle<engine::Text>> textoResultado;
    engine::Handle<engine::Object> InputText, camara, posicionCamara1, posicionCamara2, Fader;

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }

    void TemaFavoritoContinuar();
    void MostrarResultados();
    void EscribirTextoLinea(const std::string& texto, engine::Handle<engine::Text> lineaTexto, double delay);
    void AtrasResultados();
    void ContinuarResultados();
    void Salir();
    void MoverCamara(engine::Handle<engine::Object> camara, engine::Vec3 pos, float sec);

    virtual const Forma& forma() const = 0;
    bool terminando() const { return terminando_; }

protected:
    // Diagnostic lines after a fill.
    virtual void registrar(const std::vector<int>& elegidas) const = 0;

private:
    void detener();
    std::vector<int> elegidas() const;

    std::vector<engine::SequenceId> lineas_;
    engine::SequenceId camara_;
    uint64_t editadoEn_ = 0;  // frame in which the field's editing last ended
    bool terminando_ = false;
};

// Likes; with `id` 1 the skills form.
class MeGustaResultadosScript : public ResumenPrevio {
public:
    int id = 0;
    const Forma& forma() const override;

protected:
    void registrar(const std::vector<int>& elegidas) const override;
};

class MeResultaDificilResultadosScript : public ResumenPrevio {
public:
    const Forma& forma() const override;

protected:
    void registrar(const std::vector<int>& elegidas) const override;
};

}  // namespace ondrel
