#pragma once
// Colour swatches of phases 4 to 7. The first press selects a swatch: it
// gets a frame, paints its colour on both figures, holds the colour text
// for the save and brings up the phase's continue button. A press on a
// swatch already selected advances the builder.
//
// The swatch object's first child "Color" carries the swatch colour; its
// first child "marco" is the selection frame.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ondrel {

class BotonSiNoScript;
class CrearPersonajeScript;

class BotonColor : public engine::Component {
public:
    engine::Handle<engine::Object> CrearPersonajeController;  // carries CrearPersonajeScript
    engine::Handle<engine::Object> botonContinuar;            // states "Idle", "Aparecer", "Desaparecer"
    engine::Handle<engine::Object> botonSiNo;                 // carries BotonSiNoScript
    bool selected = false;
    engine::Color tmpColorBoton;
    // Channels beyond 1 draw at full strength: the frame shows cyan.
    engine::Color tmpColorMarco{0, 200, 250, 1};

    void Select();
    void NotSelected();
    void Hover();
    void Exit();

    void namedHandlers(Handlers& h) override;

protected:
    // The member's painted objects, held value and advance.
    virtual std::vector<engine::Object*> pintados() const = 0;
    virtual void guardar(BotonSiNoScript& s, const std::string& texto) const = 0;
    virtual void avanzar(CrearPersonajeScript& c) const = 0;

private:
    engine::Object* color() const;
    engine::Object* marco() const;
    void setColorAlpha(float a) const;
};

class BotonColorPelo : public BotonColor {
public:
    engine::Handle<engine::Object> peloHombre, peloMujer;

protected:
    std::vector<engine::Object*> pintados() const override;
    void guardar(BotonSiNoScript& s, const std::string& texto) const override;
    void avanzar(CrearPersonajeScript& c) const override;
};

class BotonColorPiel : public BotonColor {
public:
    engine::Handle<engine::Object> pielHombre, pielMujer;

protected:
    std::vector<engine::Object*> pintados() const override;
    void guardar(BotonSiNoScript& s, const std::string& texto) const override;
    void avanzar(CrearPersonajeScript& c) const override;
};

class BotonColorOjos : public BotonColor {
public:
    engine::Handle<engine::Object> ojo1Hombre, ojo2Hombre, ojo1Mujer, ojo2Mujer;

protected:
    std::vector<engine::Object*> pintados() const override;
    void guardar(BotonSiNoScript& s, const std::string& texto) const override;
    void avanzar(CrearPersonajeScript& c) const override;
};

class BotonColorCamisa : public BotonColor {
public:
    engine::Handle<engine::Object> camisaHombre, vestidoMujer;

protected:
    std::vector<engine::Object*> pintados() const override;
    void guardar(BotonSiNoScript& s, const std::string& texto) const override;
    void avanzar(CrearPersonajeScript& c) const override;
};

// The tint of an image or a sprite renderer on the object; nothing without one.
engine::Color* tintOf(engine::Object* o);
void paint(engine::Object* o, const engine::Color& c);

}  // namespace ondrel
