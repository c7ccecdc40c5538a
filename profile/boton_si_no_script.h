#pragma once
// The builder's save: holds the chosen values until yes is pressed, then
// writes the six profile keys and hands 1000 points to the results screen.
#include <string>

#include "core/data/profile_keys.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ondrel {

class BotonSiNoScript : public engine::Component {
public:
    engine::Handle<engine::Object> Fader;
    engine::Handle<engine::Object> crearPersonajeController;  // carries CrearPersonajeScript

    // Held values, written only by Guardar.
    std::string genero, nombre, colorPelo, colorPiel, colorOjos, colorCamisa;

    // Yes: fades out and saves one second later. Acts once per visit.
    void SelectSi();
    // No: back to phase 7.
    void SelectNo();
    void Guardar();

    void namedHandlers(Handlers& h) override;

private:
    bool guardando_ = false;
};

}  // namespace ondrel
