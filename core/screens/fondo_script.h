#pragma once
// The main menu's sky by the hour of the device clock: day (7 to 13),
// afternoon (14 to 18) or night; recolours the clouds, icon circles and
// texts found by tag when the screen starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ondrel {

class fondoScript : public engine::Component {
public:
    using H = engine::Handle<engine::Object>;
    enum class Momento { Dia, Tarde, Noche };

    H cieloDia, cieloTarde, cieloNoche, lensFlare, estrellas;
    engine::Color colorNubeDia, colorNubeTarde, colorNubeNoche;
    engine::Color colorTextoDia, colorTextoTarde, colorTextoNoche;
    engine::Color colorCirculoDia, colorCirculoTarde, colorCirculoNoche;
    std::vector<H> nubes, circulos, textos;

    static Momento momentoDelDia(int hora);

    void start() override;

private:
    void collect();
    void show(Momento m);
};

}  // namespace ondrel
