/*
 * Runs a word puzzle in which typed letters overwrite a given word, and a word of full length is
 * compared with its answer. Keys enter through PresionarTecla and Backspace. Escribir takes the
 * current word from palabraActual and hands a full one to Calificar, which leaves the timed
 * feedback to PintarRecuadro and moverScroll. Progress is kept per word slot, while fase selects
 * the page. subrutinaEjecutandose shuts out input while a delayed step is due, and start must run
 * before any key because it sizes and fills the letter store.
 */
#include "activities/selfesteem/detective/detective_scroll_control.h"

#include <optional>

#include "activities/selfesteem/puntos_autoestima.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"

namespace ondrel {

namespace {

constexpr const char* kClase = "DetectiveScrollControl";
constexpr const char* kNaranja = "<color=#FF8F3E>";
constexpr const char* kCian = "<color=#00C8FF>";
constexpr const char* kCierre = "</color>";
const engine::Color kVerde{0, 1, 0, 1};
const engine::Color kRojo{1, 0, 0, 1};
const engine::Color kReposo{0, 0.29f, 0.6f, 1};

std::string cian(char32_t x) { return kCian + engine::encodeCodePoint(x) + kCierre; }

// After an erase the search resumes at the same position, so tags standing back to back are all
// removed. The tag must not be empty, or the loop would never end.
void quitar(std::string& s, const std::string& tag) {
    for (size_t at = s.find(tag); at != std::string::npos; at = s.find(tag, at)) s.erase(at, tag.size());
}

// The page's group: its list, the page's place in it and its praise wait.
struct Grupo {
    int primera;  // page index of the group's first page
    float espera;
};
// First pages must rise and begin at 0, because grupoDe walks them in order. Waits are in seconds.
constexpr std::array<Grupo, 4> kGrupos = {{{0, 2.0f}, {3, 3.0f}, {5, 4.2f}, {9, 5.1f}}};

// Takes the last group whose first page is not beyond the given one. Page 7 passes 3 and 5 but not
// 9, so it is in group 2, at place 7 - 5 = 2. It does no range check, so callers reject bad pages
// first.
size_t grupoDe(int pagina) {
    size_t g = 0;
    while (g + 1 < kGrupos.size() && pagina >= kGrupos[g + 1].primera) ++g;
    return g;
}

}  // namespace

// A snapshot of one word: its texts are copies, but letras points into almacenadorDePalabras and
// is good only while that store is not resized. slot counts across all 13 words, w within the
// page.
struct DetectiveScrollControl::Palabra {
    int pagina = 0, slot = 0, w = 0;
    std::u32string respuesta, original;
    std::string antes, despues;
    float espera = 0;
    std::u32string* letras = nullptr;
};

char32_t DetectiveScrollControl::letraDeTecla(const std::string& tecla) {
    const std::string prefijo = "Button";
    if (tecla.rfind(prefijo, 0) != 0) return 0;
    // Ñ takes two bytes in UTF-8, so the name is decoded before its length is checked. "ButtonQ"
    // gives q, while "Borrar" and "ButtonAB" give 0.
    const std::u32string resto = engine::decodeUtf8(tecla.substr(prefijo.size()));
    if (resto.size() != 1) return 0;
    if (resto[0] >= U'A' && resto[0] <= U'Z') return resto[0] - U'A' + U'a';
    return resto[0] == U'Ñ' ? U'ñ' : 0;
}

const DetectiveScrollControl::DatosIteraciones* DetectiveScrollControl::datosDe(int pagina) const {
    if (pagina < 0 || pagina >= kPaginas) return nullptr;
    const size_t g = grupoDe(pagina);
    // The lists must stand in the order of kGrupos, since g indexes both. Page 7 reads
    // datosIteraciones6a9[2].
    const std::array<const std::vector<DatosIteraciones>*, 4> listas = {&datosIteraciones1a3, &datosIteraciones4a5,
                                                                        &datosIteraciones6a9, &datosIteraciones10a11};
    const auto i = static_cast<size_t>(pagina - kGrupos[g].primera);
    return i < listas[g]->size() ? &(*listas[g])[i] : nullptr;
}

// Labels are found by the same arithmetic as records but are not shuffled, so a label keeps its
// page while the record shown on it varies.
engine::Text* DetectiveScrollControl::fraseDe(int pagina) const {
    if (pagina < 0 || pagina >= kPaginas) return nullptr;
    const size_t g = grupoDe(pagina);
    const std::array<const std::vector<engine::Handle<engine::Text>>*, 4> listas = {
        &objetosIteraciones1a3, &objetosIteraciones4a5, &objetosIteraciones6a9, &objetosIteraciones10a11};
    const auto i = static_cast<size_t>(pagina - kGrupos[g].primera);
    return i < listas[g]->size() ? (*listas[g])[i].get() : nullptr;
}

int DetectiveScrollControl::palabraDe(int pagina) const {
    if (pagina == 9) return controlPalabrasIteracion10;
    if (pagina == 10) return controlPalabrasIteracion11;
    return 0;
}

// Pages 0 to 8 have one slot each. Page 9 uses slots 9 and 10 and page 10 uses 11 and 12, the
// second one once the page's control flag is 1.
int DetectiveScrollControl::slotDe(int pagina) const {
    if (pagina < 9) return pagina;
    return (pagina == 9 ? 9 : 11) + palabraDe(pagina);
}

void DetectiveScrollControl::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    index = actividad::IndexTableManager::deEscena(app());
    engine::Random& rng = engine::Random::forClass(kClase);
    // Records are mixed only within their own group, so the two-word records stay on the last two
    // pages. This must come before the loop below, which reads records by their final place.
    for (auto* lista : {&datosIteraciones1a3, &datosIteraciones4a5, &datosIteraciones6a9, &datosIteraciones10a11})
        engine::pairSwapShuffle(*lista, rng);
    // Escribir puts these tags after the word. When the typed letter occurs more than once in it,
    // each wrap adds another opening orange tag, and these supply the closings.
    cierreDeColor.clear();
    for (int i = 0; i < 18; ++i) cierreDeColor += kCierre;
    // Pages without content get an entry too, so the store can be indexed by page number directly.
    almacenadorDePalabras.resize(kPaginas);
    for (int p = 0; p < kPaginas; ++p) {
        const DatosIteraciones* d = datosDe(p);
        if (!d || d->frases.empty()) {
            engine::Log::write(std::string(kClase) + ": no content for page " + std::to_string(p + 1));
            continue;
        }
        if (engine::Text* t = fraseDe(p)) t->text = d->frases[0];
        auto& letras = almacenadorDePalabras[static_cast<size_t>(p)].letrasIteracion;
        letras.clear();
        for (const auto& o : d->originales) letras.push_back(engine::decodeUtf8(o));
    }
}

void DetectiveScrollControl::fixedUpdate() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool DetectiveScrollControl::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

// The current page's current word; false (and one log line) when the
// content lacks it.
bool DetectiveScrollControl::palabraActual(Palabra& out) {
    // datosDe returns null for a page out of range, and the test of d comes first below, so the
    // letter store is not indexed with a bad page.
    const DatosIteraciones* d = datosDe(fase);
    const int w = palabraDe(fase);
    const auto wi = static_cast<size_t>(w);
    if (!d || wi >= d->respuestas.size() || wi >= d->originales.size() || wi >= d->complementosDeTextos.size() ||
        wi >= almacenadorDePalabras[static_cast<size_t>(fase)].letrasIteracion.size()) {
        engine::Log::write(std::string(kClase) + ": no word " + std::to_string(w + 1) + " on page " +
                           std::to_string(fase + 1));
        return false;
    }
    out.pagina = fase;
    out.slot = slotDe(fase);
    out.w = w;
    out.respuesta = engine::decodeUtf8(d->respuestas[wi]);
    out.original = engine::decodeUtf8(d->originales[wi]);
    out.antes = d->complementosDeTextos[wi].textoInicioStr;
    out.despues = d->complementosDeTextos[wi].TextoFinalStr;
    // On the last two pages the first word waits 1 second and the second 5.1. Elsewhere the group
    // decides, so page 6 waits 4.2.
    out.espera = fase == 9 || fase == 10 ? (w == 0 ? 1.0f : 5.1f) : kGrupos[grupoDe(fase)].espera;
    out.letras = &almacenadorDePalabras[static_cast<size_t>(fase)].letrasIteracion[wi];
    return true;
}

void DetectiveScrollControl::PresionarTecla(const std::string& tecla) {
    if (subrutinaEjecutandose) return;
    actividad::playFeedback(audioS.get(), sonidoSelect);
    if (const char32_t letra = letraDeTecla(tecla)) Escribir(engine::encodeCodePoint(letra));
}

void DetectiveScrollControl::Escribir(const std::string& letra) {
    Palabra p;
    if (subrutinaEjecutandose || !palabraActual(p)) return;
    const auto s = static_cast<size_t>(p.slot);
    std::u32string& L = *p.letras;
    const auto c = static_cast<size_t>(iteracion[s]);
    // A solved word takes no more letters, and neither does one whose given letters have all been
    // replaced.
    if (resuelta_[s] || c >= L.size()) return;
    const std::u32string entrada = engine::decodeUtf8(letra);
    if (entrada.size() != 1) return;
    char32_t x = entrada[0];
    // The keyboard sends lower case and has no accented vowels, so the first letter of these two
    // answers is adapted to make them typeable.
    if (c == 0 && p.pagina < 3 && p.respuesta == U"Valora" && x == U'v') x = U'V';
    if (c == 0 && p.pagina >= 3 && p.pagina < 5 && p.respuesta == U"único" && x == U'u') x = U'ú';
    L[c] = x;
    textoEscrito[s] += x;
    std::string m;
    for (char32_t y : L) {
        // Reaching the typed letter recolours everything before it. With "abc" and b just typed, a
        // is first wrapped in cyan, then stripped and wrapped with b in one orange run, and c
        // follows in cyan.
        if (y == L[c]) {
            quitar(m, kCian);
            quitar(m, kCierre);
            m = kNaranja + m + engine::encodeCodePoint(y) + kCierre;
        } else {
            m += cian(y);
        }
    }
    if (engine::Text* t = fraseDe(p.pagina)) t->text = p.antes + m + cierreDeColor + p.despues;
    ++iteracion[s];
    // The answer's length decides when a word is full. A given word of seven letters with an
    // answer of six is checked after the sixth key.
    if (textoEscrito[s].size() == p.respuesta.size()) Calificar(p);
}

void DetectiveScrollControl::Calificar(const Palabra& p) {
    const auto s = static_cast<size_t>(p.slot);
    // The comparison is exact, so case and accents count. The wrong text stays visible for 1
    // second, until PintarRecuadro's delayed step clears it.
    if (textoEscrito[s] != p.respuesta) {
        ++intentos[s];
        PintarRecuadro(kRojo, 1.0f, &p);
        return;
    }
    resuelta_[s] = true;
    if (correctoImage) correctoImage->setActive(true);
    PintarRecuadro(kVerde, p.espera, nullptr);
    actividad::reproducirElogio(audioS.get(), sonidoCorrecto, kClase);
    sumaAciertos += autoestima::creditoPalabra(intentos[s]);
    // Read before either flag is set below. On page 9 the first word finds both at 0 and stays,
    // then sets the flag. The second word finds 1 and scrolls on.
    const bool yaHubo = controlPalabrasIteracion10 == 1 || controlPalabrasIteracion11 == 1;
    if (p.pagina < 9) {
        moverScroll(p.espera);
    } else if (p.pagina == 9) {
        if (yaHubo) moverScroll(p.espera);
        controlPalabrasIteracion10 = 1;
    } else {
        if (yaHubo) {
            moverScroll(p.espera);
            // The flag is still 0 at the last page's first word, so only the second one schedules
            // the end, after the same wait as its praise.
            if (controlPalabrasIteracion11 == 1) invoke("Terminar", p.espera, [this] { Terminar(); });
        }
        controlPalabrasIteracion11 = 1;
    }
}

void DetectiveScrollControl::pintarLineas(engine::Color c) {
    for (auto& l : lineas)
        if (l)
            if (auto* img = l->getComponent<engine::Image>()) img->color = c;
}

void DetectiveScrollControl::PintarRecuadro(engine::Color color, float delay, const Palabra* reiniciar) {
    subrutinaEjecutandose = 1;
    pintarLineas(color);
    if (reiniciar) actividad::reproducirElogio(audioS.get(), sonidoIntentalo, kClase);
    std::optional<Palabra> p;
    // The word is copied because the delayed step runs after the caller's own Palabra is gone. A
    // null reiniciar means a right answer, and then only the picture, colour and lock are
    // restored.
    if (reiniciar) p = *reiniciar;
    invoke("PintarRecuadro", delay, [this, p] {
        if (p) {
            if (engine::Text* t = fraseDe(p->pagina))
                t->text = p->antes + kCian + engine::encodeUtf8(p->original) + kCierre + p->despues;
            *p->letras = p->original;
            iteracion[static_cast<size_t>(p->slot)] = 0;
            textoEscrito[static_cast<size_t>(p->slot)].clear();
        }
        if (correctoImage) correctoImage->setActive(false);
        pintarLineas(kReposo);
        // Once the end has begun the lock stays on, so no key works during the way out.
        if (!terminando_) subrutinaEjecutandose = 0;
    });
}

void DetectiveScrollControl::moverScroll(float delay) {
    subrutinaEjecutandose = 1;
    invoke("MoverScroll", delay, [this] {
        if (scroll) scroll->ScrollForward();
        if (!terminando_) subrutinaEjecutandose = 0;
    });
}

void DetectiveScrollControl::Backspace() {
    Palabra p;
    if (subrutinaEjecutandose || !palabraActual(p)) return;
    actividad::playFeedback(audioS.get(), sonidoUnselect);
    const auto s = static_cast<size_t>(p.slot);
    std::u32string& escrito = textoEscrito[s];
    if (resuelta_[s] || escrito.empty()) return;
    escrito.pop_back();
    // The count always equals the typed length. With "abcd" given and "xy" typed, one backspace
    // leaves "x" typed, a count of 1 and "xbcd" as the letters shown.
    iteracion[s] = static_cast<int>(escrito.size());
    std::u32string letras = escrito;
    std::string m = engine::encodeUtf8(escrito);
    for (size_t i = escrito.size(); i < p.original.size(); ++i) {
        m += cian(p.original[i]);
        letras += p.original[i];
    }
    if (engine::Text* t = fraseDe(p.pagina)) t->text = p.antes + kNaranja + m + kCierre + p.despues;
    *p.letras = letras;
}

void DetectiveScrollControl::Terminar() {
    // The lock is set only when terminarUnaVez accepts the call, and the delayed steps above then
    // leave it on.
    if (actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); })) subrutinaEjecutandose = 1;
}

void DetectiveScrollControl::Salir() {
    engine::Log::write("sumaAciertos = " + std::to_string(sumaAciertos));
    // The factor is 1000 / 13, so 13 full credits give about 1000 and 6.5 give about 500. The
    // result delivered below is computed separately by puntosDetective.
    puntosObtenidos = sumaAciertos * 76.92308f;
    actividad::entregarResultados(app(), Area::kAutoestima, kActividad, autoestima::puntosDetective(sumaAciertos));
}

}  // namespace ondrel
