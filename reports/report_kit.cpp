/*
 * Sets up the camera, canvas, background and title band of a report page, and fits area names into
 * their boxes. Fitting works by trial: single words, then the whole name, are written into the
 * label and measured, and the letter shrinks by 2 until they fit or the lower limit is reached.
 * For a group, each label is fitted alone before all take the smallest size.
 */
#include "reports/report_kit.h"

#include <algorithm>

#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel::reportes {

void camera(engine::App& app) { app.createObject("Main Camera").addComponent<engine::Camera>(); }

Pantalla screen(engine::App& app, engine::Color band, const std::string& title) {
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo).raycastTarget = false;
    kit::topBand(canvas, band, 120);
    return {canvas, kit::heading(canvas, "Titulo", title, {80, 300, 980, 80}, 46)};
}

void nombreSinCortes(engine::Text& label, int menor) {
    menor = std::max(menor, engine::Text::kLeastSize);
    const std::string nombre = label.text;
    const engine::Rect caja = engine::rectOf(label.object()).rect();
    auto cabe = [&] {
        for (size_t desde = 0; desde <= nombre.size();) {
            const size_t blanco = std::min(nombre.find(' ', desde), nombre.size());
            label.text = nombre.substr(desde, blanco - desde);
            if (label.preferredWidth() > caja.w) return false;
            desde = blanco + 1;
        }
        label.text = nombre;
        return label.preferredHeight() <= caja.h;
    };
    while (label.fontSize > menor && !cabe()) label.fontSize = std::max(menor, label.fontSize - 2);
    // A word that is too wide ends the check early and stays in the label, so the full name is put
    // back here.
    label.text = nombre;
}

void nombresSinCortes(const std::vector<engine::Text*>& labels, int menor) {
    int tamano = 0;
    for (engine::Text* t : labels) {
        nombreSinCortes(*t, menor);
        tamano = tamano == 0 ? t->fontSize : std::min(tamano, t->fontSize);
    }
    for (engine::Text* t : labels) t->fontSize = tamano;
}

}  // namespace ondrel::reportes
