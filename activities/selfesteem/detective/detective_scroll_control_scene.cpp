// The scene "Autoestima_Detective": eleven sentence pages on a strip
// without swipes inside a four-line answer box, the check picture, the
// 27-key keyboard with backspace, and the fader.
#include <string>
#include <vector>

#include "activities/selfesteem/detective/detective_scroll_control.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = DetectiveScrollControl;
constexpr const char* kEscena = "Autoestima_Detective";

// A missing field becomes an empty string instead of being skipped, so entry w of every list still
// belongs to the same word.
std::vector<std::string> textos(const ContentFile& j, const std::string& clave, const std::string& campo) {
    std::vector<std::string> out;
    for (const auto& e : j.objects(clave)) out.push_back(e.text(campo, ""));
    return out;
}

// A page record; a given word shorter than its answer is logged.
Control::DatosIteraciones leerRegistro(const ContentFile& j, size_t palabras) {
    Control::DatosIteraciones d;
    d.frases = textos(j, "frases", "fraseStr");
    d.respuestas = textos(j, "respuestas", "respuestaStr");
    d.originales = textos(j, "originales", "originalStr");
    for (const auto& e : j.objects("complementosDeTextos"))
        d.complementosDeTextos.push_back({e.text("textoInicioStr", ""), e.text("TextoFinalStr", "")});
    // palabras is how many words the page needs, 1 or 2. A short record is logged but still
    // returned, and palabraActual later refuses the words it lacks.
    if (d.respuestas.size() < palabras || d.originales.size() < palabras || d.complementosDeTextos.size() < palabras)
        engine::Log::write("Contenido " + j.where() + ": faltan palabras");
    // Escribir accepts no more letters than the given word has, so a given word of five letters
    // could never fill an answer of six. Lengths are in code points, where ñ counts once.
    for (size_t w = 0; w < d.respuestas.size() && w < d.originales.size(); ++w)
        if (engine::codePointCount(d.originales[w]) < engine::codePointCount(d.respuestas[w]))
            engine::Log::write("Contenido " + j.where() + ": \"" + d.originales[w] + "\" es más corta que \"" +
                               d.respuestas[w] + "\"");
    // start shows the whole sentence, but typing and resetting rebuild it from the parts. If they
    // differed, the sentence would change at the first key. The tag here must match kCian in the
    // controller.
    if (!d.frases.empty() && !d.originales.empty() && !d.complementosDeTextos.empty() &&
        d.frases[0] != d.complementosDeTextos[0].textoInicioStr + "<color=#00C8FF>" + d.originales[0] + "</color>" +
                           d.complementosDeTextos[0].TextoFinalStr)
        engine::Log::write("Contenido " + j.where() +
                           ": la frase no es el texto de antes, la palabra dada y el de después");
    return d;
}

// A record's place in the list is its place among the group's pages until start shuffles the list.
std::vector<Control::DatosIteraciones> leerGrupo(const ContentFile& content, const std::string& clave, size_t paginas,
                                                 size_t palabras) {
    std::vector<Control::DatosIteraciones> lista;
    for (const auto& j : actividad::objetos(content, clave, paginas)) lista.push_back(leerRegistro(j, palabras));
    return lista;
}

// Rows of keys "ButtonA".."ButtonZ", "ButtonÑ" and "Borrar", each calling the controller.
void teclado(Object& canvas, Handle<Control> h) {
    const std::vector<std::string> filas = {"qwertyuiop", "asdfghjklñ", "zxcvbnm"};
    // Keys are 78 wide and 88 apart, which leaves gaps of 10.
    const float lado = 78, paso = 88;
    for (size_t f = 0; f < filas.size(); ++f) {
        const std::u32string fila = engine::decodeUtf8(filas[f]);
        // Centres the row: ten keys run from -396 to 396. The seven of the last row would start at
        // -264 and are moved a further 44 left, to -308, to make room for backspace.
        const float x0 = -paso * static_cast<float>(fila.size() - 1) / 2 - (f == 2 ? paso / 2 : 0);
        const float y = -130 - paso * static_cast<float>(f);
        for (size_t i = 0; i < fila.size(); ++i) {
            const char32_t letra = fila[i];
            // The shift to upper case works only for a to z, so ñ is handled apart. The name must
            // be one that letraDeTecla can read back, since the press sends the name and not the
            // letter.
            const std::string mayuscula = letra == U'ñ' ? "Ñ" : std::string(1, static_cast<char>(letra - U'a' + U'A'));
            const std::string nombre = "Button" + mayuscula;
            // The callback keeps its own copy of the name, because the loop's string is gone by
            // the time a key is pressed.
            actividad::opcion(canvas, nombre, engine::encodeCodePoint(letra),
                              {x0 + paso * static_cast<float>(i), y, lado, lado},
                              engine::bound(h, [nombre](Control& control) { control.PresionarTecla(nombre); }));
        }
        // Backspace continues the last row. Its centre is -308 + 616 + 44 = 352 and its width 156,
        // so it begins at 274, clear of the last letter key, which ends at 259.
        if (f == 2)
            actividad::opcion(canvas, "Borrar", "⌫",
                              {x0 + paso * static_cast<float>(fila.size()) + paso / 2, y, lado * 2, lado},
                              engine::bound(h, &Control::Backspace));
    }
}

// The four lines round the sentence: top, bottom, left, right.
std::array<Handle<Object>, 4> recuadro(Object& canvas, actividad::Box b) {
    const float g = 8;
    // Boxes are given by centre and size. Each side is longer by the line's thickness, so the
    // corners are filled. For the box used below, the top line lies at y 195 and is 1108 wide.
    const std::array<actividad::Box, 4> lados = {{{b.x, b.y + b.h / 2, b.w + g, g},
                                                  {b.x, b.y - b.h / 2, b.w + g, g},
                                                  {b.x - b.w / 2, b.y, g, b.h + g},
                                                  {b.x + b.w / 2, b.y, g, b.h + g}}};
    std::array<Handle<Object>, 4> out;
    for (size_t i = 0; i < lados.size(); ++i) {
        // This is the same colour as the controller's kReposo, which the lines return to after
        // feedback. With another value here they would look different after the first answer.
        engine::Image& img = actividad::image(canvas, "Linea" + std::to_string(i + 1), lados[i], {0, 0.29f, 0.6f, 1});
        img.raycastTarget = false;
        out[i] = Handle<Object>(&img.object());
    }
    return out;
}

}  // namespace

void buildAutoestimaDetective(engine::App& app) {
    auto [content, root, c, hc] = actividad::raiz<Control>(app, kEscena, "DetectiveScrollControl");
    // The groups hold 3, 2, 4 and 2 pages, which makes the 11 of kPaginas. These sizes must agree
    // with the first pages in kGrupos, and only the last group needs two words per page.
    c.datosIteraciones1a3 = leerGrupo(content, "datosIteraciones1a3", 3, 1);
    c.datosIteraciones4a5 = leerGrupo(content, "datosIteraciones4a5", 2, 1);
    c.datosIteraciones6a9 = leerGrupo(content, "datosIteraciones6a9", 4, 1);
    c.datosIteraciones10a11 = leerGrupo(content, "datosIteraciones10a11", 2, 2);
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIntentalo = {engine::AudioClip::load("intentalo1", 1.f), engine::AudioClip::load("intentalo2", 1.f)};
    c.sonidoSelect = engine::AudioClip::load("click", 0.1f);
    c.sonidoUnselect = engine::AudioClip::load("boton", 0.1f);

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kAutoestima, Control::kActividad,
                                                         actividad::contentText(content, "titulo", "Detective"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 240, 1160, 50});
    const actividad::Box caja{0, 105, 1100, 180};
    c.lineas = recuadro(p.canvas, caja);
    // Pages cannot be dragged, so the child moves on when the controller calls ScrollForward after
    // a solved word.
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, 60, 1080, 290});
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    for (int i = 0; i < Control::kPaginas; ++i) {
        const actividad::LabelStyle estilo{actividad::kFontTitulo - 12, actividad::color::texto,
                                           engine::Text::Align::MiddleCenter, true};
        // The label starts empty because the records are not shuffled yet, and start writes the
        // sentence that ends up on this page.
        engine::Text& t = actividad::label(*v.pages[static_cast<size_t>(i)], "TextoFrase", "", {0, 45, 1040, 150},
                                           estilo);
        // The limits 3, 5 and 9 repeat those of kGrupos. Page 4 becomes objetosIteraciones4a5[1],
        // which is where fraseDe(4) looks for it, so labels must be added in page order.
        auto& lista = i < 3   ? c.objetosIteraciones1a3
                      : i < 5 ? c.objetosIteraciones4a5
                      : i < 9 ? c.objetosIteraciones6a9
                              : c.objetosIteraciones10a11;
        lista.emplace_back(&t);
    }
    engine::Image& correcto = actividad::image(p.canvas, "correctoImage", {520, 105, 120, 120}, engine::Color::white(),
                                               "autoestima/detective/correcto", "✔");
    correcto.raycastTarget = false;
    // Hidden until Calificar shows it for a right answer. PintarRecuadro hides it again after the
    // wait.
    correcto.object().setActive(false);
    c.correctoImage = Handle<Object>(&correcto.object());
    teclado(p.canvas, Handle<Control>(&c));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
