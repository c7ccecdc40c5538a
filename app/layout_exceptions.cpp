/*
 * Holds the table of layout findings that are accepted, each row narrowed by scene, rule and
 * object path and carrying its reason. The table reaches its users by two routes: a static
 * initialiser passes it to the engine at start-up, and `layoutExceptions()` returns a view of the
 * same array. Being constexpr, the array is complete before that initialiser runs, whatever the
 * order of initialisation between source files. Reasons that serve several rows, or run long, are
 * named constants ahead of the table.
 */
#include "app/layout_exceptions.h"

namespace ondrel {

namespace {

using R = engine::LayoutRule;

// Shared by three rows tied to no single scene: one for the children of `CanvasResumen` lying off
// screen, and one for each band, `MarcoAbajo` and `MarcoArriba`, covering a control.
constexpr std::string_view kVistas =
    "the questionnaires' pages and summary are two views, one right below the other; the camera glides "
    "between them, and the view not shown lies off screen or under the band that hides it";

// Used once for each of the two canvas scenes, so a renamed `AreaDibujo` or `Mensaje` has to be
// changed in both rows.
constexpr std::string_view kGuardado =
    "the message of a save shows on the drawing's foot for a moment and goes; it takes no hits, so the child "
    "paints on under it";

// Four rows cite this, one for each depth: `PanelPaleta` itself, then what lies one, two and three
// levels beneath it.
constexpr std::string_view kPaleta =
    "the tools' developer screen opens its palette window over the drawing's left side, the one place clear of "
    "its pickers and buttons, while a colour is picked; a pick closes it";

// The example's number is written out in the rows, `Ejemplo1` to `Ejemplo3`, so another example
// would need a row of its own.
constexpr std::string_view kCirculo = "a drop on an example's circle or on its blank links the same example";

// Its row names no object, only the scene and the rule, so it isn't limited to the charts' labels.
constexpr std::string_view kDemoGraficas =
    "the charts' developer screen shows the chart library with the sizes it is given by default (12 to 18), "
    "which each screen that uses a chart raises to its own";

// scene ("" any), rule, object (the end of its path), other ("" any), reason.
// Rows marked "known fault" are faults still to mend, one line each.
constexpr engine::LayoutException kTable[] = {
    {"Autoestima_mandalas", R::ControlOffScreen, "Paleta/Crayon#", "",
     "the crayons lie out of the screen's left edge; the chosen one slides further in"},
    {"Autoestima_mandalas43", R::ControlOffScreen, "Paleta/Crayon#", "",
     "the crayons lie out of the screen's left edge; the chosen one slides further in"},
    {"Autoestima_mandalas", R::PanelOverDrawing, "AreaDibujo", "Mensaje", kGuardado},
    {"Autoestima_mandalas43", R::PanelOverDrawing, "AreaDibujo", "Mensaje", kGuardado},
    {"Dev_LienzoHerramientas", R::PanelOverDrawing, "AreaDibujo", "PanelPaleta", kPaleta},
    {"Dev_LienzoHerramientas", R::PanelOverDrawing, "AreaDibujo", "PanelPaleta/*", kPaleta},
    {"Dev_LienzoHerramientas", R::PanelOverDrawing, "AreaDibujo", "PanelPaleta/*/*", kPaleta},
    {"Dev_LienzoHerramientas", R::PanelOverDrawing, "AreaDibujo", "PanelPaleta/*/*/*", kPaleta},
    {"DevGraficas", R::OverControlEdge, "LegendItem (Clone)", "",
     "known fault: the demo charts' category labels reach into the legend's buttons under the axis at shapes "
     "from 1920 wide (a developer screen)"},
    {"DevGraficas", R::TextTooSmall, "", "", kDemoGraficas},
    {"Literalidad_CompletaLasExpresiones", R::ControlCovered, "Ejemplo1/Circulo", "Blank", kCirculo},
    {"Literalidad_CompletaLasExpresiones", R::ControlCovered, "Ejemplo2/Circulo", "Blank", kCirculo},
    {"Literalidad_CompletaLasExpresiones", R::ControlCovered, "Ejemplo3/Circulo", "Blank", kCirculo},
    {"SubmenuActividades", R::WordBroken, "Panel/Linea2", "", "the prototype menu's separator is a row of dashes"},
    {"HabilidadesSociales_Distancia", R::ControlCovered, "Canvas/Paginas", "ImagenBloqueo",
     "each page's blocking image, placed and sized from the page's data, takes the taps over its area"},
    {"", R::ControlOffScreen, "CanvasResumen/*", "", kVistas},
    {"", R::ControlCovered, "", "MarcoAbajo", kVistas},
    {"", R::ControlCovered, "", "MarcoArriba", kVistas},
    {"Literalidad_EntendiendoRefranes", R::LowContrast, "Imagen#/Texto", "",
     "a right pick colours its caption with the activity's bright green, the colour of its border"},
    {"Autoestima_Detective", R::LowContrast, "Pagina#/TextoFrase", "",
     "the word being unscrambled is shown in the activity's fixed cyan; a page whose sentence is mostly that word "
     "reads under 3:1 on the cream background"},
    {"Comunicacion_EscucharInformacionPersonal", R::LowContrast, "Opcion#/Texto", "",
     "a wrong pick turns the option's background red and leaves its blue text as it was"},
};

// Every binary that holds the table hands it to `expect layout`.
[[maybe_unused]] const bool kHandedOver = (engine::setIntendedLayouts(kTable), true);

}  // namespace

// The span points into the static array and copies nothing, so it stays valid for the whole run,
// and its length follows the table as rows are added.
std::span<const engine::LayoutException> layoutExceptions() { return kTable; }

}  // namespace ondrel
