#pragma once
// The picture buttons of the earlier likes and difficulties screens: a
// press and a release record the picture's horizontal position and toggle
// its tint; the likes button focuses a picture's children, the difficulties
// button paints its four lines.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace ondrel {

class BotonPrevio : public engine::Component {
public:
    engine::Handle<engine::Graphic> imagen;
    engine::Handle<engine::Graphic> linea1, linea2, linea3, linea4;
    bool selected = false;
    float posicionOriginal = 0, posicionActual = 0;
    // Float colours with components above 1: all but lineaCeleste show white.
    engine::Color select, unselect, lineaGris, lineaCeleste;

    void start() override;
    void Click();
    void Release();
    void PintarLineasCelestes() { pintarLineas(lineaCeleste); }
    void PintarLineasGrises() { pintarLineas(lineaGris); }

protected:
    // The difficulties button paints its lines on every release.
    virtual bool lineasAlSoltar() const = 0;

private:
    void pintarLineas(engine::Color c);
};

class BotonMeGustaScript : public BotonPrevio {
public:
    // The first three children take `lineaCeleste`, the labels of the
    // further ones turn bold; unfocused, `lineaGris` and normal labels.
    void EnfocarImagen(engine::Object& imagen);
    void DesenfocarImagen(engine::Object& imagen);

protected:
    bool lineasAlSoltar() const override { return false; }
};

class BotonMeResultaDificilScript : public BotonPrevio {
public:
protected:
    bool lineasAlSoltar() const override { return true; }
};

}  // namespace ondrel
