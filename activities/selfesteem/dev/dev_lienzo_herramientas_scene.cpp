// The developer scene "Dev_LienzoHerramientas" (only --scene reaches it):
// the canvas variant that logs its interface hiding, over a square area,
// with the helper components beside it: the mode toggles, the pan and
// zoom toggle, the mode buttons, the brush-size slider, the clear
// buttons, the start colour, the mask and canvas image switchers, the
// custom brush and pattern panels of their toggles, the brush dialog and
// the palette picker. The canvas has brushes and patterns of its own.
#include <string>

#include "activities/selfesteem/mandala/adjust_brush_size.h"
#include "activities/selfesteem/mandala/brush_size_ui.h"
#include "activities/selfesteem/mandala/clear_button.h"
#include "activities/selfesteem/mandala/clear_image_button.h"
#include "activities/selfesteem/mandala/close_custom_brush_dialog.h"
#include "activities/selfesteem/mandala/color_picker.h"
#include "activities/selfesteem/mandala/custom_brush_dialog.h"
#include "activities/selfesteem/mandala/custom_brush_picker.h"
#include "activities/selfesteem/mandala/custom_images_ui.h"
#include "activities/selfesteem/mandala/get_start_color.h"
#include "activities/selfesteem/mandala/mandala_lienzo.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "activities/selfesteem/mandala/override_test_for_ui.h"
#include "activities/selfesteem/mandala/pinceles_muestra.h"
#include "activities/selfesteem/mandala/set_new_images.h"
#include "activities/selfesteem/mandala/toggle_mode.h"
#include "activities/selfesteem/mandala/toggle_mode_ui.h"
#include "activities/selfesteem/mandala/toggle_pan_zoom_mode_ui.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/paint_surface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
namespace color = actividad::color;

// A toggle: a white box with its label, its check a coloured bar.
template <class Helper>
Helper& interruptor(Object& parent, const std::string& nombre, const std::string& texto, actividad::Box b) {
    engine::Image& img = actividad::image(parent, nombre, b, Color::white());
    img.cornerRadius = 12;
    engine::Image& marca = actividad::image(img.object(), "Marca", {-b.w / 2 + 12, 0, 12, b.h - 12}, color::acento);
    marca.raycastTarget = false;
    actividad::label(img.object(), "Texto", texto, {8, 0, b.w - 30, b.h}, {actividad::kFontPequena, color::texto});
    auto& t = img.object().addComponent<engine::Toggle>();
    t.graphic = Handle<engine::Graphic>(&marca);
    t.setIsOnWithoutNotify(false);
    return img.object().addComponent<Helper>();
}

Object& boton(Object& parent, const std::string& nombre, const std::string& texto, actividad::Box b) {
    return actividad::textButton(parent, nombre, texto, b, nullptr).object();
}

// The narrow buttons of the left column.
engine::Button& botonAngosto(Object& canvas, const std::string& nombre, const std::string& texto, float y) {
    actividad::ButtonStyle estilo;
    estilo.fontSize = actividad::kFontPequena;
    return *actividad::textButton(canvas, nombre, texto, {-550, y, 170, 56}, nullptr, estilo)
                .object()
                .getComponent<engine::Button>();
}

void modos(Object& canvas) {
    const char* textos[] = {"Pincel", "Rellenar", "Borrar"};
    const canvas::DrawMode m[] = {canvas::DrawMode::Default, canvas::DrawMode::FloodFill, canvas::DrawMode::Eraser};
    Object* b[3];
    for (int i = 0; i < 3; ++i) {
        engine::Image& img = actividad::image(canvas, std::string("Modo") + textos[i], {-560, 250 - 70.f * i, 140, 56},
                                              Color::white());
        img.cornerRadius = 12;
        actividad::label(img.object(), "Texto", textos[i], {0, 0, 130, 50}, {actividad::kFontPequena, color::texto});
        b[i] = &img.object();
    }
    engine::Text& tamano = actividad::label(canvas, "TamanoModo", "Tamaño", {-560, 40, 140, 40},
                                            {actividad::kFontPequena, color::texto});
    for (int i = 0; i < 3; ++i) {
        auto& t = b[i]->addComponent<ToggleMode>();
        t.mode = m[i];
        t.otherButton1 = Handle<Object>(b[(i + 1) % 3]);
        t.otherButton2 = Handle<Object>(b[(i + 2) % 3]);
        t.sizeGUI1 = Handle<Object>(&tamano.object());
    }
}

// A picker panel: a row of image buttons made from a hidden template.
template <class Picker>
Object& panelImagenes(Object& canvas, const std::string& nombre, actividad::Box b) {
    engine::Image& panel = actividad::image(canvas, nombre, b, color::fondoPanel);
    panel.cornerRadius = 12;
    panel.shadowColor = Color::bytes(61, 38, 32, 90);
    engine::Image& plantilla = actividad::image(panel.object(), "BotonImagen", {-b.w / 2 + 34, 0, 52, 52},
                                                Color::white());
    plantilla.object().addComponent<engine::Button>();
    plantilla.object().setActive(false);
    panel.object().addComponent<Picker>().buttonTemplate = Handle<Object>(&plantilla.object());
    return panel.object();
}

// The two pickers share one place under the toggles: one turning on turns
// the other off, as the canvas has only one draw mode.
void unoALaVez(Object& a, Object& b) {
    auto& ta = *a.getComponent<engine::Toggle>();
    auto& tb = *b.getComponent<engine::Toggle>();
    const auto apaga = [](engine::Toggle& otro, bool on) {
        if (on) otro.setIsOn(false);
    };
    ta.onValueChanged.bind(tb, apaga);
    tb.onValueChanged.bind(ta, apaga);
}

void interruptores(Object& canvas) {
    const float x = 470, w = 280, h = 46, paso = 54;
    float y = 320;
    interruptor<ToggleBrushModeUI>(canvas, "TogglePincel", "Pincel", {x, y, w, h});
    interruptor<ToggleFloodFillModeUI>(canvas, "ToggleRelleno", "Relleno", {x, y -= paso, w, h});
    interruptor<ToggleEraserModeUI>(canvas, "ToggleBorrador", "Borrador", {x, y -= paso, w, h});
    interruptor<ToggleLineModeUI>(canvas, "ToggleLineas", "Líneas", {x, y -= paso, w, h});
    // Under the toggles, one mode's at a time: beside them it lay over the drawing.
    const actividad::Box bajo{x, -59, 252, 56};
    auto& formas = interruptor<ToggleCustomShapeModeUI>(canvas, "ToggleFormas", "Formas", {x, y -= paso, w, h});
    formas.panel = Handle<Object>(&panelImagenes<CustomBrushesUI>(canvas, "PanelFormas", bajo));
    auto& patrones = interruptor<ToggleCustomPatternModeUI>(canvas, "TogglePatrones", "Patrones", {x, y -= paso, w, h});
    patrones.panel = Handle<Object>(&panelImagenes<CustomPatternsUI>(canvas, "PanelPatrones", bajo));
    unoALaVez(formas.object(), patrones.object());
    interruptor<TogglePanZoomModeUI>(canvas, "ToggleZoom", "Mover y acercar", {x, y -= paso, w, h});
}

void botones(Object& canvas, Trazalia& t) {
    boton(canvas, "BotonLimpiarAlTocar", "Limpiar", {470, -120, 280, 56}).addComponent<ClearButton>().painter =
        Handle<Trazalia>(&t);
    boton(canvas, "BotonLimpiarImagen", "Limpiar (clic)", {460, -185, 300, 56}).addComponent<ClearImageButton>();
    auto& mascara =
        boton(canvas, "BotonSiguienteMascara", "Máscara", {470, -250, 280, 56}).addComponent<SetNewMaskImage>();
    auto& dibujo =
        boton(canvas, "BotonSiguienteDibujo", "Dibujo", {470, -315, 280, 56}).addComponent<SetNewCanvasImageExample>();
    for (SetNewImages* s : {static_cast<SetNewImages*>(&mascara), static_cast<SetNewImages*>(&dibujo)}) {
        s->painter = Handle<Trazalia>(&t);
        for (int k = 0; k < 3; ++k) s->images.push_back(mandala::Contorno(k));
        Handle<SetNewImages> h(s);
        s->object().getComponent<engine::Button>()->onClick.bind(h, &SetNewImages::NextImage);
    }
    engine::Image& inicio = actividad::image(canvas, "ColorInicial", {-560, -60, 80, 80}, Color::white());
    inicio.cornerRadius = 40;
    inicio.object().addComponent<GetStartColor>();
    actividad::SliderParts s = actividad::slider(canvas, "DeslizadorBrocha", {-540, -160, 180, 24}, 1, 64);
    s.fondo.raycastTarget = true;
    s.slider.interactable = true;
    s.slider.wholeNumbers = true;
    s.slider.object().addComponent<BrushSizeUI>();
    s.slider.object().addComponent<AdjustBrushSize>().painter = Handle<Object>(&t.object());
}

// A window over the canvas: rounded, with its title.
engine::Image& ventana(Object& canvas, const std::string& nombre, const std::string& titulo, actividad::Box b) {
    engine::Image& v = actividad::image(canvas, nombre, b, color::fondoPanel);
    v.cornerRadius = 24;
    v.shadowColor = Color::bytes(61, 38, 32, 110);
    actividad::label(v.object(), "Titulo", titulo, {0, b.h / 2 - 40, b.w - 40, 56}, actividad::titulo());
    return v;
}

// The brush dialog: a dimmed background that takes the pointer and a
// window with the grid and its close button; the button "Pinceles" opens it,
// closing the palette window first: no dialog opens over a window about to
// vanish.
void dialogoPinceles(Object& canvas, ColorPicker& paleta) {
    engine::Button& abre = botonAngosto(canvas, "BotonPinceles", "Pinceles", -230);
    Object& dialogo = canvas.app().createObject("DialogoPinceles", &canvas);
    actividad::fill(dialogo);
    engine::Image& fondo = actividad::panel(dialogo, "FondoModal", Color::bytes(0, 0, 0, 120));
    engine::Image& v = ventana(dialogo, "VentanaPinceles", "Elige un pincel", {-80, 0, 520, 330});
    auto& d = dialogo.addComponent<CustomBrushDialog>();
    d.window = Handle<Object>(&v.object());
    d.modalBackground = Handle<Object>(&fondo.object());
    Object& rejilla = canvas.app().createObject("Cuadricula", &v.object());
    actividad::place(rejilla, {0, 5, 480, 120});
    rejilla.addComponent<CustomBrushPicker>().dialog = Handle<CustomBrushDialog>(&d);
    boton(v.object(), "Cerrar", "Cerrar", {0, -120, 200, 56}).addComponent<CloseCustomBrushDialog>().dialog =
        Handle<CustomBrushDialog>(&d);
    abre.onClick.bind(paleta, &ColorPicker::Close);
    abre.onClick.bind(d, &CustomBrushDialog::ToggleDialog);
}

// The palette picker: a window with the palette, a swatch of the chosen
// colour and a transparency slider; the button "Paleta" opens it, left of
// the brush and pattern pickers so they stay in reach.
ColorPicker& selectorPaleta(Object& canvas) {
    engine::Button& abre = botonAngosto(canvas, "BotonPaleta", "Paleta", -300);
    engine::Image& v = ventana(canvas, "PanelPaleta", "Elige un color", {-200, 0, 480, 340});
    engine::Image& paleta = actividad::image(v.object(), "Paleta", {-30, 10, 256, 96}, Color::white());
    engine::Image& muestra = actividad::image(v.object(), "Muestra", {150, 10, 64, 64}, Color::white());
    muestra.cornerRadius = 32;
    muestra.shadowColor = Color::bytes(61, 38, 32, 90);
    actividad::label(v.object(), "TextoTransparencia", "Transparencia", {-30, -70, 300, 40},
                     {actividad::kFontPequena, color::texto});
    actividad::SliderParts s = actividad::slider(v.object(), "Transparencia", {-30, -110, 256, 24}, 0, 1);
    s.fondo.raycastTarget = true;
    s.slider.interactable = true;
    auto& cp = paleta.object().addComponent<ColorPicker>();
    cp.palette = mandala::PaletaMuestra();
    cp.ratio = 0.25f;
    cp.previewObjects.push_back(Handle<Object>(&muestra.object()));
    cp.alphaSlider = Handle<engine::Slider>(&s.slider);
    cp.panel = Handle<Object>(&v.object());
    v.object().setActive(false);
    abre.onClick.bind(cp, &ColorPicker::Open);
    return cp;
}

void buildDevLienzoHerramientas(engine::App& app) {
    app.setTargetFrameRate(120);
    Object& cam = app.createObject("Main Camera");
    cam.transform.localPosition = {0, 0, -10};
    cam.addComponent<engine::Camera>().background = color::fondo;
    Object& canvas = actividad::screenCanvas(app);
    Object& area = app.createObject("AreaDibujo", &canvas);
    area.addComponent<engine::PaintSurface>();
    actividad::place(area, {-80, 0, 600, 600});
    auto& t = mandala::CrearLienzo<OverrideTestForUI>(app, engine::rectOf(area));
    t.userInterface = Handle<Object>(&canvas);
    t.hideUIWhilePainting = true;
    t.customBrushes = mandala::PincelesMuestra();
    t.customPatterns = mandala::PatronesMuestra();
    t.useCustomBrushes = t.useCustomPatterns = true;
    modos(canvas);
    interruptores(canvas);
    botones(canvas, t);
    dialogoPinceles(canvas, selectorPaleta(canvas));
}

}  // namespace

void registerDevLienzoHerramientas(engine::App& app) {
    app.registerScene(kDevLienzoHerramientas, buildDevLienzoHerramientas);
}

}  // namespace ondrel
