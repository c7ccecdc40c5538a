// The developer screens: the prototype activity menu "SubmenuActividades"
// with its test scenes "Act0Test" ... "Act7Test", and "DevBorrarDatos"
// with the four screens that erase stored data. Only --scene reaches them.
#include <functional>
#include <memory>
#include <string>

#include "core/data/delete_prefs.h"
#include "core/data/eliminar_tabla_calificaciones.h"
#include "core/data/eliminar_tabla_diario.h"
#include "core/data/set_prefs_script.h"
#include "core/screens/button_script.h"
#include "core/screens/dev/return_test_button.h"
#include "core/screens/dev/toggle_tester.h"
#include "core/screens/menu_manager.h"
#include "core/screens/nombre_device_y_res.h"
#include "core/screens/startup_scenes.h"
#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace clips = engine::clips;
namespace color = kit::color;

constexpr const char* kMenuPrototipo = "SubmenuActividades";
// Used to register the menu and as the return target of its eraser screens, so the two names
// cannot drift apart.
constexpr const char* kBorrarDatos = "DevBorrarDatos";

// A plain developer screen: background, title, and the canvas to fill.
Object& pantalla(engine::App& app, const std::string& titulo) {
    Object& canvas = kit::screenCanvas(app);
    // The background takes no raycasts, so it cannot catch presses meant for other widgets.
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::label(canvas, "Titulo", titulo, {0, 310, 1200, 70}, kit::titulo());
    return canvas;
}

// A button that loads a scene by name.
void botonEscena(Object& parent, const std::string& nombre, const std::string& texto, kit::Box b,
                 const std::string& escena) {
    // The callback keeps its own copy of escena, because the references passed in may be gone by
    // the time of the tap.
    engine::App* app = &parent.app();
    kit::textButton(parent, nombre, texto, b, [app, escena] { app->loadScene(escena); });
}

// ---- prototype activity menu --------------------------------------------------

// The scrolling list of the eight entries, with its two scroll buttons.
void listaDeEntradas(Object& canvas, MenuManager& menu) {
    engine::App& app = canvas.app();
    Object& vista = app.createObject("Lista", &canvas);
    kit::place(vista, {-380, 0, 420, 440});
    vista.addComponent<engine::Image>().color = color::fondoPanel;
    vista.addComponent<engine::RectMask>();
    auto& scroll = vista.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;

    Object& contenido = app.createObject("Entradas", &vista);
    auto& r = engine::rectOf(contenido);
    // Anchored and pivoted at the top centre, so the list opens on its first entry and extends
    // downwards.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
    // A hundred units per entry plus 10 of margin: eight entries need 810, which leaves 370 to
    // scroll in a viewport 440 high.
    r.sizeDelta = {420, 100.f * MenuManager::kEntradas + 10};
    scroll.content = Handle<engine::RectTransform>(&r);
    for (int i = 0; i < MenuManager::kEntradas; ++i) {
        // Measured from the content's centre. With eight entries the first is at 400 - 55 = 345
        // and the last at -355; in a box from 405 to -405, buttons 88 high leave 16 above the
        // first and 6 below the last.
        const float y = 100.f * MenuManager::kEntradas / 2 - 55 - 100.f * static_cast<float>(i);
        kit::textButton(contenido, "Entrada" + std::to_string(i), "Actividad " + std::to_string(i), {0, y, 380, 88},
                        engine::bound(menu, [i](MenuManager& m) { m.MostrarImagen(i); }));
    }
    // The arrow buttons call the menu and not the list, so the menu needs the ScrollRect itself.
    menu.scrollRect = Handle<engine::ScrollRect>(&scroll);

    auto flecha = [&](const std::string& nombre, const std::string& texto, float y, bool abajo) {
        // No click action is given: ButtonScript reacts to the pointer going down, so scrolling
        // begins on the press and not on the release.
        Boton& b = kit::textButton(canvas, nombre, texto, {-380, y, 260, 60}, nullptr);
        auto& s = b.object().addComponent<ButtonScript>();
        s.menumanager = Handle<MenuManager>(&menu);
        s.estaButtonDown = abajo;
    };
    flecha("BotonSubir", "Subir", 260, false);
    flecha("BotonBajar", "Bajar", -260, true);
}

// The panel of the chosen entry: picture and four description lines.
void panelDeEntrada(Object& canvas, MenuManager& menu) {
    engine::App& app = canvas.app();
    Object& panel = app.createObject("Panel", &canvas);
    kit::place(panel, {250, 20, 700, 520});
    // Both fades below act on this group, so the picture and the text lines vanish and return
    // together.
    panel.addComponent<engine::CanvasGroup>();
    auto& anim = panel.addComponent<engine::Animator>();
    anim.addState("Vanish", clips::fadeGroup(1, 0, 0.5f));
    anim.addState("Reaparecer", clips::fadeGroup(0, 1, 0.5f));
    engine::Image& imagen = kit::image(panel, "ImagenActividad", {0, 150, 420, 220}, color::acento);
    imagen.raycastTarget = false;
    const float alturas[4] = {50, 130, 40, 40};
    float y = 10;
    for (size_t i = 0; i < 4; ++i) {
        y -= alturas[i] / 2;
        engine::Text& t = kit::label(panel, "Linea" + std::to_string(i + 1), "", {0, y, 680, alturas[i]},
                                     {kit::kFontPequena, color::texto, engine::Text::Align::UpperLeft, false});
        y -= alturas[i] / 2 + 6;
        menu.lineaTexto[i] = Handle<engine::Text>(&t);
    }
    // Canvas receives the panel, the object that carries the fade states, and not the screen's
    // canvas.
    menu.Canvas = Handle<Object>(&panel);
    menu.ActividadImage = Handle<engine::Image>(&imagen);
    // Filled in index order, so picture i belongs to the button that calls MostrarImagen(i).
    for (int i = 0; i < MenuManager::kEntradas; ++i) menu.Imagenes.push_back("dev/actividad" + std::to_string(i));
}

// The toggle test: a box whose toggle logs and animates its state.
void pruebaDeCasilla(Object& canvas) {
    engine::App& app = canvas.app();
    auto& prueba = app.createObject("PruebaToggle").addComponent<test>();
    engine::Image& caja = kit::image(canvas, "ToggleTest", {-520, -320, 60, 60}, color::fondoPanel);
    caja.cornerRadius = 10;
    engine::Image& marca = kit::image(caja.object(), "Marca", {0, 0, 40, 40}, color::acento);
    // The mark lies over the box; without raycasts, a press on it reaches the toggle beneath.
    marca.raycastTarget = false;
    auto& toggle = caja.object().addComponent<engine::Toggle>();
    toggle.graphic = Handle<engine::Graphic>(&marca);
    auto& anim = caja.object().addComponent<engine::Animator>();
    // Both clips begin and end at scale 1, so the box returns to its own size whichever plays
    // last.
    anim.addState("Seleccionar", clips::scalePop(1, 1.2f, 1, 0.2f));
    anim.addState("Deseleccionar", clips::scalePop(1, 0.85f, 1, 0.2f));
    toggle.onValueChanged.bind(prueba, &test::seleccionar);  // with the toggle's object
    kit::label(canvas, "TextoToggle", "Prueba de casilla", {-330, -320, 300, 50},
               {kit::kFontPequena, color::texto, engine::Text::Align::MiddleLeft, false});
}

void buildSubmenuActividades(engine::App& app) {
    app.setTargetFrameRate(60);
    app.createObject("Main Camera").addComponent<engine::Camera>();
    // Created before the widgets, because the list, the panel and the open button all store
    // handles in it or bind callbacks to it.
    auto& menu = app.createObject("MenuManager").addComponent<MenuManager>();
    Object& canvas = pantalla(app, "Actividades (prototipo)");
    listaDeEntradas(canvas, menu);
    panelDeEntrada(canvas, menu);
    kit::textButton(canvas, "Abrir", "Abrir", {250, -270, 300, 80}, engine::bound(menu, &MenuManager::IrAOtraEscena));
    pruebaDeCasilla(canvas);
    engine::Text& dispositivo = kit::label(canvas, "NombreDispositivo", "", {300, -330, 640, 44},
                                           {kit::kFontPequena, color::texto, engine::Text::Align::MiddleRight, false});
    // The label is created empty; the component on the same object gets a handle to it for its
    // text.
    dispositivo.object().addComponent<nombreDeviceYRes>().texto = Handle<engine::Text>(&dispositivo);
    botonEscena(canvas, "Salir", "Salir", {540, 310, 160, 64}, std::string(kLogoScene));
    kit::fader(app);
}

void buildActTest(engine::App& app, int n) {
    Object& canvas = pantalla(app, "Prueba de la actividad " + std::to_string(n));
    // Made without an action because the component that handles the click sits on the button's own
    // object, which must exist first; the click is bound just below.
    Boton& b = kit::textButton(canvas, "Regresar", "Regresar", {0, -200, 320, 90}, nullptr);
    auto& back = b.object().addComponent<ReturnTest>();
    b.object().getComponent<engine::Button>()->onClick.bind(back, &ReturnTest::Regresa);
    kit::fader(app);
}

// ---- erasers ------------------------------------------------------------------

struct Borrador {
    // Also names the object that carries the eraser component when the scene is built.
    const char* escena;
    const char* boton;
    const char* texto;
    // Adds the eraser component to the given object; DeletePrefs and SetPrefsScript then do their
    // work in start().
    std::function<void(Object&)> agregar;
};

// Wraps a component type in a plain function, so one table can hold erasers of different types.
template <class T>
std::function<void(Object&)> con() {
    return [](Object& o) { o.addComponent<T>(); };
}

// Drives both the menu's buttons and the scene registration, so a new row gets both without
// further code.
const Borrador kBorradores[] = {
    {"DevBorrarPreferencias", "BorrarPreferencias", "Borrar todas las preferencias", con<DeletePrefs>()},
    {"DevReiniciarPreferencias", "ReiniciarPreferencias", "Reiniciar el progreso", con<SetPrefsScript>()},
    {"DevBorrarCalificaciones", "BorrarCalificaciones", "Borrar las calificaciones",
     con<Eliminar_Tabla_Calificaciones>()},
    {"DevBorrarDiario", "BorrarDiario", "Borrar el diario", con<Eliminar_Tabla_Diario>()},
};

// Building this menu adds no eraser: each button only opens the scene that carries one.
void buildDevBorrarDatos(engine::App& app) {
    Object& canvas = pantalla(app, "Borrar datos (desarrollo)");
    kit::label(canvas, "Aviso", "Cada botón borra datos guardados en este equipo.", {0, 220, 1100, 50});
    float y = 110;
    for (const Borrador& b : kBorradores) {
        botonEscena(canvas, b.boton, b.texto, {0, y, 640, 84}, b.escena);
        // Buttons 84 high at steps of 104 leave gaps of 20; the four rows sit at 110, 6, -98 and
        // -202.
        y -= 104;
    }
    botonEscena(canvas, "Salir", "Salir", {540, 310, 160, 64}, std::string(kLogoScene));
    kit::fader(app);
}

// The eraser is attached as the scene is built, so opening the scene is itself the command to
// erase, with no question asked first.
void buildBorrador(engine::App& app, const Borrador& b) {
    b.agregar(app.createObject(b.escena));
    Object& canvas = pantalla(app, b.texto);
    kit::label(canvas, "Hecho", "Listo.", {0, 60, 900, 60});
    botonEscena(canvas, "Regresar", "Regresar", {0, -200, 320, 90}, kBorrarDatos);
    kit::fader(app);
}

}  // namespace

void registerDeveloperScenes(engine::App& app) {
    app.registerScene(kMenuPrototipo, buildSubmenuActividades);
    // One test scene for each menu entry. The lambda copies n, since the loop variable is gone
    // when the scene is built later.
    for (int n = 0; n < MenuManager::kEntradas; ++n)
        app.registerScene("Act" + std::to_string(n) + "Test", [n](engine::App& a) { buildActTest(a, n); });
    app.registerScene(kBorrarDatos, buildDevBorrarDatos);
    // Capturing the row by reference works because the table has static storage; rows of a local
    // table would be gone before a scene is built.
    for (const Borrador& b : kBorradores) app.registerScene(b.escena, [&b](engine::App& a) { buildBorrador(a, b); });
}

}  // namespace ondrel
