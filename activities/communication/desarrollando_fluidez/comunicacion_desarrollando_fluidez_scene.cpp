// The scene "Comunicacion_DesarrollandoFluidez": nine pages of a sentence
// with its blank, three pictured options and an own answer, the two arrows,
// the page dots, the finish dialog and the fader.
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/controles_comunicacion.h"
#include "activities/communication/desarrollando_fluidez/comunicacion_desarrollando_fluidez.h"
#include "core/actividad/actividad.h"
#include "core/data/profile_keys.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ComunicacionDesarrollandoFluidez;
namespace color = actividad::color;
constexpr const char* kEscena = "Comunicacion_DesarrollandoFluidez";
// The sentence band: white underscores read on it, and so does the
// dark green of an answer.
const engine::Color kBandaFrase = engine::Color::bytes(227, 242, 253);

// The child's stored gender (`Genero`) is "Mujer".
bool esNina() {
    // With no stored gender the default is kHombre, so the test is false and the options keep
    // their base words.
    return engine::PrefsStore::current().getString(std::string(profile_keys::kGenero),
                                                   std::string(profile_keys::kHombre)) == profile_keys::kMujer;
}

// An option whose word changes with the child ("doctor", "doctora") gives
// the girl's word and picture beside its own: the sentence the child
// completes speaks of the child.
Control::Opciones leerOpcion(const ContentFile& o, bool nina) {
    // The base word and picture are read first because they are also the fallbacks. Each girl's
    // field falls back separately: an option with only opcionStrNina changes its word and keeps
    // its picture.
    const std::string texto = o.text("opcionStr", ""), imagen = o.text("imagen", "");
    if (!nina) return {texto, imagen};
    return {o.optionalText("opcionStrNina", texto), o.optionalText("imagenNina", imagen)};
}

// Faulty content is logged but still kept, so one bad entry does not remove its page. llenarPagina
// later pads missing options and shows a bare blank when there is no sentence.
std::vector<Control::DatosIteraciones> leerDatos(const ContentFile& content) {
    std::vector<Control::DatosIteraciones> datos;
    const bool nina = esNina();
    for (const ContentFile& r : content.objects("frases")) {
        Control::DatosIteraciones d;
        for (const ContentFile& f : r.objects("frases")) {
            std::string s = f.text("fraseStr", "");
            const size_t at = s.find(Control::kBlanco);
            // The blank must exist, close the sentence and be its only source of underscores,
            // since the typing sequence deletes from the first underscore to the last. kBlanco is
            // 32 characters long: after the 7 of "Yo soy " at is 7 and 7 + 32 equals the size, 39.
            // One trailing space makes it 40 and the entry is logged.
            if (at == std::string::npos || at + std::string(Control::kBlanco).size() != s.size() ||
                s.substr(0, at).find('_') != std::string::npos)
                engine::Log::write("Contenido " + f.where() + ": la frase no termina en el espacio en blanco");
            d.frases.push_back({std::move(s)});
        }
        for (const ContentFile& o : r.objects("opciones")) d.opciones.push_back(leerOpcion(o, nina));
        if (d.frases.empty() || d.opciones.size() < 3)
            engine::Log::write("Contenido " + r.where() + ": faltan frases u opciones");
        datos.push_back(std::move(d));
    }
    // Only a shortage is logged. Extra entries are kept and take part in the shuffle in start.
    if (datos.size() < Control::kPaginas)
        engine::Log::write("Contenido " + content.where() + ": \"frases\" tiene " + std::to_string(datos.size()) +
                           " de 9");
    return datos;
}

// An arrow of the app's look; "Habilitar" and "Deshabilitar" show it on or
// greyed. Its tap goes to SonidoIteracion.
Object& flecha(Object& parent, const std::string& name, bool adelante, actividad::Box b, Handle<Control> c) {
    // The name is more than a label: SonidoIteracion compares it to learn the direction. The two
    // state names below must likewise match those the control plays.
    Object& o = actividad::arrow(parent, name, adelante, b);
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Habilitar", actividad::arrowState(true));
    anim.addState("Deshabilitar", actividad::arrowState(false));
    // The tap holds a handle, not a reference, so it can check that the arrow still exists before
    // passing it on.
    Handle<Object> self(&o);
    o.getComponent<engine::Button>()->onClick.add(
        actividad::unaPaginaPorToque(engine::bound(c, [self](Control& control) {
            if (self) control.SonidoIteracion(*self);
        })));
    return o;
}

// An option: picture, text (first child) and underline (second child).
Object& opcion(Object& pagina, int n, float x, Control::ObjetosIteraciones& o) {
    engine::Image& fondo = actividad::image(pagina, "Opcion" + std::to_string(n), {x, -30, 320, 220},
                                            color::fondoPanel);
    fondo.cornerRadius = 24;
    Object& b = fondo.object();
    // The label and then the underline are created before the picture, because the control finds
    // them by child index. A new child placed ahead of them would break the bold and underline
    // marks.
    engine::Text& t = actividad::label(b, "Texto", "", {0, -55, 300, 76}, {actividad::kFontCuerpo, color::texto});
    // Exactly the black that esNegro tests for, so the option starts as not chosen.
    engine::Image& linea = actividad::image(b, "Subrayado", {0, -97, 220, 8}, engine::Color(0, 0, 0, 1));
    // Underline and picture let touches through to the option that carries the button.
    linea.raycastTarget = false;
    engine::Image& pic = actividad::image(b, "Imagen", {0, 40, 120, 120}, engine::Color::white(), "",
                                          "Imagen " + std::to_string(n));
    pic.preserveAspect = true;
    pic.raycastTarget = false;
    (n == 1 ? o.imagenOpcion1 : n == 2 ? o.imagenOpcion2 : o.imagenOpcion3) = Handle<engine::Image>(&pic);
    (n == 1 ? o.opcion1Text : n == 2 ? o.opcion2Text : o.opcion3Text) = Handle<engine::Text>(&t);
    return b;
}

// The own answer holds two lines of the sentence band; its count shows how
// much is left and turns red when the field takes no more.
constexpr int kLimite = 40;

void pagina(Object& p, Handle<Control> c, Control::ObjetosIteraciones& o, const std::string& otra,
            const std::string& ayuda) {
    // Three lines: a sentence with the longest own answer.
    engine::Image& banda = actividad::image(p, "Banda", {0, 163, 1040, 150}, kBandaFrase);
    // The band is 1040 by 150 and its label 1000 by 140, which leaves 20 at each side and 5 above
    // and below.
    banda.cornerRadius = 24;
    banda.raycastTarget = false;
    engine::Text& frase = actividad::label(
        banda.object(), "TextoFrase", "", {0, 0, 1000, 140},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, false});
    frase.outline = true;
    frase.outlineColor = color::texto;
    o.textoFrase = Handle<engine::Text>(&frase);

    std::vector<Handle<Object>> botones;
    // Gives x positions of -350, 0 and 350; at 320 wide, neighbours stand 30 apart.
    for (int n = 1; n <= 3; ++n) botones.push_back(Handle<Object>(&opcion(p, n, -350.f + 350.f * (n - 1), o)));
    // A tap clears the other two options and then toggles its own. The tapped one is skipped in
    // the loop because Seleccionar reads its underline to choose between marking and clearing;
    // resetting it first would make a second tap select it again. The handle list is captured by
    // copy, as the local one ends with this function.
    for (size_t i = 0; i < botones.size(); ++i)
        botones[i]->addComponent<engine::Button>().onClick.bind(c, [botones, i](Control& control, Object& boton) {
            for (size_t k = 0; k < botones.size(); ++k)
                if (k != i && botones[k]) control.NoSeleccionado(*botones[k]);
            control.Seleccionar(boton);
        });
    // An own answer replaces a pictured one, so both ways into the input clear the three options
    // first.
    auto sinElegir = [botones](Control& control) {
        for (const Handle<Object>& b : botones)
            if (b) control.NoSeleccionado(*b);
    };

    Boton& otraRespuesta = actividad::textButton(p, "OtraRespuesta", otra, {-330, -195, 360, 72},
                                                 engine::bound(c, [sinElegir](Control& control) {
                                                     sinElegir(control);
                                                     control.ActivarInputField("OtraRespuesta");
                                                 }));
    o.otraRespuesta = Handle<Object>(&otraRespuesta.object());

    engine::Image& campo = actividad::image(p, "InputField", {175, -195, 670, 72}, engine::Color::white());
    campo.cornerRadius = 20;
    Object& f = campo.object();
    // Centred at -50 and 550 wide, the text runs from -325 to 225 in a field that reaches 335,
    // leaving 110 free on the right.
    engine::Text& escrito = actividad::label(f, "Texto", "", {-50, 0, 550, 68},
                                             {actividad::kFontPequena, color::texto, engine::Text::Align::MiddleLeft});
    // Typed tags appear as plain characters here, in step with the sentence, where the answer is
    // escaped.
    escrito.richText = false;
    engine::Text& ph = actividad::label(f, "Placeholder", ayuda, {-50, 0, 550, 64},
                                        {actividad::kFontPequena, color::textoPista, engine::Text::Align::MiddleLeft});
    ph.richText = false;
    auto& input = f.addComponent<engine::InputField>();
    input.textComponent = Handle<engine::Text>(&escrito);
    input.placeholder = Handle<engine::Graphic>(&ph);
    actividad::limiteVisible(input, kLimite);
    // The 0 is not used: the handler reads the field itself. It also writes the field back, which
    // raises this event again, and its own guard absorbs that.
    input.onValueChanged.bind(c, [](Control& control) { control.EscribirEnLasLineas(0); });
    // A press on the field does the same work as the button, under a name that plays no click.
    // Since start hides the field, the first entry on a page goes through the button.
    f.addComponent<engine::EventTrigger>().on(engine::PointerEventType::Down,
                                              engine::bound(c, [sinElegir](Control& control) {
                                                  sinElegir(control);
                                                  control.ActivarInputField("InputField");
                                              }));
    o.inputField = Handle<engine::InputField>(&input);
}

}  // namespace

void buildDesarrollandoFluidez(engine::App& app) {
    // c is the control being filled in here; h is the handle to it that the callbacks keep.
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ComunicacionDesarrollandoFluidez");
    c.sonidoSel = engine::AudioClip::load("click", 0.1f);
    c.sonidoDes = engine::AudioClip::load("cerrarModal", 0.2f);
    c.cambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.terminarActividad = engine::AudioClip::load("clickFinal", 0.5f);
    // Stored in content order; start shuffles the pages and copies them into the widgets, so the
    // labels and pictures are built empty below.
    c.datosIteraciones = leerDatos(content);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kComunicacion, Control::kActividad,
        actividad::contentText(content, "titulo", "Desarrollando fluidez"));
    // The same text fixedUpdate writes for page 0.
    p.textoFase.text = "1/9";
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    c.modalSalir = Handle<Object>(&p.modalSalir);
    // Centre 232 and height 56 put the lower edge at 204, just above the top of the page view at
    // -70 + 270 = 200.
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 232, 1100, 56},
                     {actividad::kFontCuerpo, color::texto});

    actividad::PagedViewOptions opciones;
    // Without dragging, a swipe cannot turn the page past the check for an answer in
    // SonidoIteracion.
    opciones.draggable = false;
    // The view starts under the instruction and holds the sentence band whole.
    actividad::PagedView v = actividad::pagedView(p.canvas, "Paginas", {0, -70, 1100, 540}, Control::kPaginas,
                                                  opciones);
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    const std::string otra = actividad::contentText(content, "otraRespuesta", "Otra respuesta");
    const std::string ayuda = actividad::contentText(content, "ayuda", "Escribe tu respuesta");
    // Sized before the loop because pagina fills each entry by reference. paginaValida compares
    // against this size too, so a shorter list would make the handlers ignore the remaining pages.
    c.iteracionObjetos.resize(Control::kPaginas);
    for (size_t i = 0; i < Control::kPaginas; ++i) pagina(*v.pages[i], h, c.iteracionObjetos[i], otra, ayuda);

    c.botonAtras = Handle<Object>(&flecha(p.canvas, "BotonAtras", false, {-590, -70, 84, 84}, h));
    Object& adelante = flecha(p.canvas, "BotonAdelante", true, {590, -70, 84, 84}, h);
    // Only the forward arrow gets this component; Seleccionar looks it up there to enable or
    // disable the arrow.
    auto& f3 = adelante.addComponent<botonFlecha3>();
    f3.normal = color::boton;
    f3.deshabilitado = color::botonDeshabilitado;
    c.botonAdelante = Handle<Object>(&adelante);
    // Starts from the shared handle h, so confirming reaches TerminarAct and going back swaps this
    // dialog for modalSalir.
    c.modalGuardar = Handle<Object>(&comunicacion::dialogoGuardar(app, content, h));
    // TerminarActividad plays "Fade_out" on this object before the result is delivered.
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
