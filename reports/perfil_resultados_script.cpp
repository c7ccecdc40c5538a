/*
 * Fills the profile sheet from the stored preferences in a single pass driven by start(). The
 * tables pair a preference key with its printed line, and the list fillers walk them in order,
 * using the member c as the next free label. Colours are stored as text and go through
 * leerColorTexto; one that cannot be read is logged and leaves the part as it was. Handles that
 * are not set are passed over, so a page with few widgets still fills those it has.
 */
#include "reports/perfil_resultados_script.h"

#include <array>

#include "core/data/profile_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/number_format.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "reports/report_kit.h"

namespace ondrel {
namespace {

// The sizes of these tables are written by hand: a row too many does not compile, but a size
// larger than the rows leaves null pointers at the end. A new row also needs one more label in the
// page's list.
constexpr std::array<RenglonPerfil, 7> kMeGusta{{
    {"HablarDeTemaFavorito", "Hablar de mi tema favorito."},
    {"HacerDibujos", "Hacer dibujos."},
    {"ComerMucho", "Comer mucho."},
    {"Correr", "Correr."},
    {"HacerEjercicio", "Hacer ejercicio."},
    {"Leer", "Leer."},
    {"Caminar", "Caminar."},
}};

constexpr std::array<RenglonPerfil, 8> kDificil{{
    {"Escribir", "Escribir."},
    {"MirarALosOjos", "Mirar a los ojos."},
    {"EntenderLoQueOtrosDicen", "Entender lo que otros dicen."},
    {"SeguirLasReglas", "Seguir las reglas."},
    {"JugarEnEquipo", "Jugar en equipo."},
    {"HacerAmigos", "Hacer amigos."},
    {"HacerDeportes", "Hacer deportes."},
    {"ComprenderChistes", "Comprender chistes."},
}};

// The first string is the key the answer is stored under and need not match the printed words.
// Changing a key makes an answer saved under the old one count as not chosen.
constexpr std::array<RenglonPerfil, 19> kHabilidades{{
    {"LeerLibros", "Leer libros."},
    {"PintarArte", "Pintar arte."},
    {"Dibujar", "Dibujar."},
    {"TocarUnIntrumento", "Tocar un instrumento."},
    {"RecordarDatos", "Recordar datos."},
    {"SerOrdenado", "Ser ordenado."},
    {"HacerMecanica", "Hacer mecanica."},
    {"ResolverProblemasMatematicos", "Resolver problemas matematicos."},
    {"Actuar", "Actuar."},
    {"RelatarHistorias", "Relatar historias."},
    {"Computacion", "Computación."},
    {"ConstruirConLegos", "Construir con legos."},
    {"EscribirCuentos", "Escribir cuentos."},
    {"OrdenarInformacion", "Ordenar información."},
    {"ObservarAnimales", "Observar animales."},
    {"AyudarEnCasa", "Ayudar en casa."},
    {"CrearHistorietas", "Crear historietas."},
    {"ArmarRompecabezas", "Armar rompecabezas."},
    {"JugarDeportes", "Jugar deportes."},
}};

// One key stands for both halves of a pair. With "EstarEnLaBiblioteca/SalirAlPatio" at 1 the
// library line is printed, with 2 or nothing stored the playground line.
constexpr std::array<ParPerfil, 6> kPrefiero{{
    {"HablarDeTemaFavorito/EstarConAmigos", "Hablar de mi tema favorito que estar con amigos.",
     "Estar con amigos que hablar de mi tema favorito."},
    {"EstarEnLaBiblioteca/SalirAlPatio", "Estar en la biblioteca que salir al patio.",
     "Salir al patio que estar en la biblioteca."},
    {"JugarVideoJuegos/HacerDeporte", "Jugar videojuegos que hacer deporte.", "Hacer deporte que jugar videojuegos."},
    {"EstarConAdultos/EstarConPersonasDeMiEdad", "Estar con adultos que estar con personas de mi edad.",
     "Estar con personas de mi edad que estar con adultos."},
    {"VisitarUnMuseo/Escribir", "Visitar un museo que escribir.", "Escribir que visitar un museo."},
    {"JugarJuegosDeMesa/Dibujar", "Jugar juegos de mesa que dibujar.", "Dibujar que jugar juegos de mesa."},
}};

// The closing line of the preferences always sits after the six pairs.
constexpr size_t kCierrePrefiero = kPrefiero.size();

// A key that was never stored reads as an empty text, so a closing line may end right after its
// colon.
std::string pref(std::string_view key) { return engine::PrefsStore::current().getString(std::string(key)); }

// The text without blanks, "RGBA" and parentheses.
std::string limpiar(std::string_view texto) {
    std::string out;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto.substr(i, 4) == "RGBA") {
            // Three here and one from the loop step over the four letters. "RGBA(0.200, 0.400)"
            // becomes "0.200,0.400".
            i += 3;
            continue;
        }
        const char ch = texto[i];
        if (ch != ' ' && ch != '\t' && ch != '(' && ch != ')') out += ch;
    }
    return out;
}

void noLeido(const engine::Component* destino, const std::string& color) {
    engine::Log::write("Profile sheet: colour text \"" + color + "\" not readable, " +
                       (destino ? destino->object().name() : std::string("nothing")) + " keeps its colour");
}

}  // namespace

// The spans point into constant tables with static storage, so they stay valid for the life of the
// program.
std::span<const RenglonPerfil> renglonesMeGusta() { return kMeGusta; }
std::span<const RenglonPerfil> renglonesDificil() { return kDificil; }
std::span<const RenglonPerfil> renglonesHabilidades() { return kHabilidades; }
std::span<const ParPerfil> paresPrefiero() { return kPrefiero; }

std::optional<engine::Color> leerColorTexto(std::string_view texto) {
    const std::string resto = limpiar(texto);
    std::array<float, 3> rgb{};
    size_t desde = 0;
    for (float& v : rgb) {
        // desde lies past the end once the previous part had no comma after it. For "1.000,0.500",
        // 11 characters, the second part ends at 11 and desde becomes 12, so the third part is
        // missing. An empty text gets past this test at 0 and fails in the parse instead.
        if (desde > resto.size()) return std::nullopt;
        const size_t coma = std::min(resto.find(',', desde), resto.size());
        const auto leido = engine::parseFloatInvariant(std::string_view(resto).substr(desde, coma - desde));
        if (!leido) return std::nullopt;
        v = *leido;
        desde = coma + 1;
    }
    return engine::Color{rgb[0], rgb[1], rgb[2], 1};
}

void perfilResultadosScript::start() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (textoNombre) {
        // The greeting is a rich text label, so the name is escaped first; otherwise a typed tag
        // would format the line instead of showing. The fitting step comes after, as it works on
        // the finished text.
        textoNombre->text = "Hola, yo soy " + engine::escapeRichText(pref(profile_keys::kNombre));
        // A name typed to its limit in wide letters: as small as a child reads, then over two lines.
        reportes::nombreSinCortes(*textoNombre, engine::Text::kLeastSize);
    }
    pintarFigura();
    // The favourite colour has no key of its own here: the swatch shows the shirt colour.
    pintar(colorFavorito.get(), pref(profile_keys::kHexColorCamisa));
    // The typed endings go in unescaped because the list labels are plain text.
    llenar(meGustaLista, "meGustaLista", kMeGusta, "Tema favorito: " + pref("TemaFavorito"));
    llenar(seMeHaceDificilLista, "seMeHaceDificilLista", kDificil, "Otra dificultad: " + pref("OtraDificultad"));
    llenar(habilidadesLista, "habilidadesLista", kHabilidades, "Otra habilidad: " + pref("OtraHabilidad"));
    llenarPrefiero();
}

void perfilResultadosScript::pintarFigura() {
    // Any gender other than the stored word for a boy, a missing one included, shows the girl.
    const bool hombre = pref(profile_keys::kGenero) == profile_keys::kHombre;
    if (personajeMujer) personajeMujer->setActive(!hombre);
    if (personajeHombre) personajeHombre->setActive(hombre);
    const std::string pelo = pref(profile_keys::kHexColorPelo), piel = pref(profile_keys::kHexColorPiel),
                      ojos = pref(profile_keys::kHexColorOjos), camisa = pref(profile_keys::kHexColorCamisa);
    // Only the visible figure is painted; the hidden one keeps its authored colours.
    if (hombre) {
        pintar(peloHombre.get(), pelo);
        pintar(pielHombre.get(), piel);
        pintar(ojo1Hombre.get(), ojos);
        pintar(ojo2Hombre.get(), ojos);
        pintar(camisaHombre.get(), camisa);
    } else {
        pintarOjos(peloMujer.get(), pelo);
        pintar(pielMujer.get(), piel);
        pintar(ojo1Mujer.get(), ojos);
        pintar(ojo2Mujer.get(), ojos);
        pintar(blusaMujer.get(), camisa);
    }
}

void perfilResultadosScript::pintar(engine::Image* objetoAPintar, const std::string& color) {
    const auto leido = leerColorTexto(color);
    if (!leido) return noLeido(objetoAPintar, color);
    if (objetoAPintar) objetoAPintar->color = *leido;
}

// The same as pintar for a sprite. In this page it colours the girl's hair, while the eyes are
// images and go through pintar.
void perfilResultadosScript::pintarOjos(engine::SpriteRenderer* objetoAPintar, const std::string& color) {
    const auto leido = leerColorTexto(color);
    if (!leido) return noLeido(objetoAPintar, color);
    if (objetoAPintar) objetoAPintar->color = *leido;
}

bool perfilResultadosScript::escribir(Lista& lista, const char* nombre, size_t indice, const std::string& texto) {
    if (indice >= lista.size()) {
        engine::Log::write("Profile sheet: " + std::string(nombre) + " has " + std::to_string(lista.size()) +
                           " labels, no label " + std::to_string(indice) + " for \"" + texto + "\"");
        return false;
    }
    // An empty handle still counts as a label: nothing is written, but the caller moves on to the
    // next one. Only an index past the end gives false.
    if (engine::Text* t = lista[indice].get()) t->text = texto;
    return true;
}

// Unchosen rows do not advance c, so the chosen lines close up from the top. With "Correr" and
// "Leer" at 1 they take labels 0 and 1, and the closing line takes 2.
void perfilResultadosScript::llenar(Lista& lista, const char* nombre, std::span<const RenglonPerfil> renglones,
                                    const std::string& cierre) {
    c = 0;
    for (const RenglonPerfil& r : renglones) {
        if (engine::PrefsStore::current().getInt(r.clave) != 1) continue;
        // A full list ends the filling, closing line included, so a short list logs one line and
        // not one per remaining answer.
        if (!escribir(lista, nombre, static_cast<size_t>(c), r.linea)) return;
        ++c;
    }
    escribir(lista, nombre, static_cast<size_t>(c), cierre);
}

// Unlike llenar, each pair prints one of its two lines, so a pair keeps its label whatever was
// chosen and the closing line has the fixed index 6.
void perfilResultadosScript::llenarPrefiero() {
    c = 0;
    for (const ParPerfil& p : kPrefiero) {
        const bool primero = engine::PrefsStore::current().getInt(p.clave) == 1;
        if (!escribir(prefieroLista, "prefieroLista", static_cast<size_t>(c), primero ? p.primero : p.segundo)) return;
        ++c;
    }
    escribir(prefieroLista, "prefieroLista", kCierrePrefiero, "Prefiero: " + pref("OtraPreferencia"));
}

}  // namespace ondrel
