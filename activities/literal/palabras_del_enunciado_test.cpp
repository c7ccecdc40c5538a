// The captions of the literal-language activities do not give the answer
// away by the words they share with the expression or proverb: when only
// the wrong captions repeat its nouns, a child picks the caption without
// them, and when only the right one repeats them, the child picks that one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ondrel {
namespace {

namespace fs = std::filesystem;

// The words that carry no meaning of their own, after folding.
const std::set<std::string>& palabrasVacias() {
    static const std::set<std::string> s = {
        "a",    "al",    "ante",   "con",    "de",     "del",   "desde", "en",     "entre",   "hacia", "hasta",
        "para", "por",   "sin",    "sobre",  "el",     "la",    "los",   "las",    "lo",      "un",    "una",
        "unos", "unas",  "y",      "o",      "u",      "e",     "ni",    "que",    "quien",   "se",    "te",
        "me",   "le",    "les",    "nos",    "mi",     "mis",   "tu",    "tus",    "su",      "sus",   "es",
        "son",  "ser",   "muy",    "mas",    "no",     "si",    "ya",    "cuando", "como",    "donde", "porque",
        "pero", "hay",   "tiene",  "tienen", "todo",   "todos", "toda",  "todas",  "siempre", "nunca", "algo",
        "nada", "cosa",  "cosas",  "este",   "esta",   "esto",  "ese",   "esa",    "eso",     "bien",  "mal",
        "poco", "mucho", "muchos", "mucha",  "muchas", "vale",  "dice",  "dicen",  "hace",    "hacer", "ver"};
    return s;
}

// Lower case without accents: "Camarón" and "camaron" are one word to a reader.
std::string plegar(const std::string& texto) {
    static const std::vector<std::pair<std::string, char>> acentos = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
        {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ñ", 'n'}};
    std::string out;
    for (size_t i = 0; i < texto.size();) {
        bool hecho = false;
        for (const auto& [con, sin] : acentos)
            if (texto.compare(i, con.size(), con) == 0) {
                out += sin;
                i += con.size();
                hecho = true;
                break;
            }
        if (hecho) continue;
        const char c = texto[i++];
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The meaningful words of a text, plurals made singular; markup dropped.
std::set<std::string> palabras(const std::string& texto) {
    std::string limpio;
    bool enEtiqueta = false;
    for (char c : texto) {
        if (c == '<') enEtiqueta = true;
        if (!enEtiqueta) limpio += c;
        if (c == '>') enEtiqueta = false;
    }
    std::set<std::string> out;
    std::string palabra;
    const std::string plegado = plegar(limpio) + " ";
    for (char c : plegado) {
        if (c >= 'a' && c <= 'z') {
            palabra += c;
            continue;
        }
        if (palabra.size() >= 3 && !palabrasVacias().count(palabra)) {
            if (palabra.size() > 5 && palabra.ends_with("es"))
                palabra.resize(palabra.size() - 2);
            else if (palabra.size() > 4 && palabra.ends_with("s"))
                palabra.pop_back();
            out.insert(palabra);
        }
        palabra.clear();
    }
    return out;
}

// Two forms a reader takes for one word: "perico" and "pericos", "tira" and "tirar".
bool mismaPalabra(const std::string& a, const std::string& b) {
    const size_t comun = static_cast<size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())), b.begin()).first -
        a.begin());
    return a == b || comun >= 5 || (std::min(a.size(), b.size()) >= 4 && comun == std::min(a.size(), b.size()));
}

bool compartePalabra(const std::string& enunciado, const std::string& leyenda) {
    const std::set<std::string> de = palabras(enunciado), en = palabras(leyenda);
    for (const std::string& a : de)
        for (const std::string& b : en)
            if (mismaPalabra(a, b)) return true;
    return false;
}

struct Pagina {
    std::string enunciado;
    std::vector<std::string> leyendas;
    int correcta;  // index into leyendas
};

// What gives a page's answer away: with two captions, only one of them
// sharing the prompt's words; with more, the right one alone sharing them,
// or alone not sharing them. Empty when nothing does.
std::string delata(const Pagina& p) {
    int comparten = 0;
    for (const std::string& l : p.leyendas) comparten += compartePalabra(p.enunciado, l);
    const bool laCorrecta = compartePalabra(p.enunciado, p.leyendas[static_cast<size_t>(p.correcta)]);
    const int n = static_cast<int>(p.leyendas.size());
    if (laCorrecta && comparten == 1) return "only the right caption repeats its words";
    if (!laCorrecta && comparten == n - 1) return "only the right caption lacks its words";
    return "";
}

nlohmann::json leer(const std::string& nombre) {
    std::ifstream in(fs::path(ONDREL_SOURCE_DIR) / "assets" / "content" / nombre);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<Pagina> paginasDeRefranes() {
    const nlohmann::json d = leer("Literalidad_EntendiendoRefranes.json");
    std::vector<Pagina> out;
    for (const char* lista : {"iteracionDatos1a6", "iteracionDatos7a15"})
        for (const auto& r : d.value(lista, nlohmann::json::array())) {
            Pagina p{r.value("significado", ""), {}, r.value("opcionCorrecta", 0) - 1};
            for (const auto& o : r.value("opciones", nlohmann::json::array()))
                p.leyendas.push_back(o.value("texto", ""));
            out.push_back(p);
        }
    return out;
}

std::vector<Pagina> paginasDeEjemplos() {
    const nlohmann::json d = leer("Literalidad_EncuentraElEjemplo.json");
    std::vector<Pagina> out;
    for (const auto& r : d.value("iteracionDatos", nlohmann::json::array()))
        out.push_back({r.value("expresion", ""),
                       {r.value("textoOpcion1", ""), r.value("textoOpcion2", "")},
                       r.value("opcionCorrecta", 0) - 1});
    return out;
}

// Rules checked on small pages of our own, so the check itself is known to see the fault.
TEST(PalabrasDelEnunciado, SeesACaptionGivenAwayByTheProverbsWords) {
    const struct {
        Pagina pagina;
        bool delatada;
    } casos[] = {
        {{"«Perro que ladra no muerde.»",
          {"los perros no tienen dientes", "quien amenaza mucho casi nunca hace daño"},
          1},
         true},
        {{"«Perro que ladra no muerde.»",
          {"los cachorros no tienen dientes", "quien amenaza mucho casi nunca hace daño"},
          1},
         false},
        {{"«En boca cerrada no entran moscas.»", {"es mejor cerrar la boca", "las moscas vuelan"}, 0}, false},
        {{"«El que es perico, dondequiera es verde.»",
          {"quien es bueno lo es siempre", "los pericos cambian", "todo lo verde es un perico",
           "los pericos viven en casa"},
          0},
         true},
        {{"«Camarón que se duerme se lo lleva la corriente.»",
          {"el camarón nada", "los camarones duermen", "quien se duerme pierde", "el mar es azul"},
          2},
         false},
        {{"Tirar la toalla", {"Mariana tira el rompecabezas", "Beto deja la toalla en el piso"}, 0}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagina.enunciado + " / " + c.pagina.leyendas[static_cast<size_t>(c.pagina.correcta)]);
        EXPECT_EQ(!delata(c.pagina).empty(), c.delatada);
    }
}

TEST(PalabrasDelEnunciado, NoPageOfTheLiteralActivitiesGivesItsAnswerAway) {
    for (const auto& [actividad, paginas] :
         {std::pair{"proverbs", paginasDeRefranes()}, std::pair{"find the example", paginasDeEjemplos()}}) {
        ASSERT_FALSE(paginas.empty()) << actividad;
        int derechas = 0, derechasComparten = 0, malas = 0, malasComparten = 0;
        for (const Pagina& p : paginas) {
            ASSERT_GE(p.correcta, 0) << p.enunciado;
            ASSERT_LT(p.correcta, static_cast<int>(p.leyendas.size())) << p.enunciado;
            EXPECT_EQ(delata(p), "") << actividad << ": " << p.enunciado;
            for (size_t i = 0; i < p.leyendas.size(); ++i) {
                const bool comparte = compartePalabra(p.enunciado, p.leyendas[i]);
                if (static_cast<int>(i) == p.correcta) {
                    ++derechas;
                    derechasComparten += comparte;
                } else {
                    ++malas;
                    malasComparten += comparte;
                }
            }
        }
        // Over the activity, right and wrong captions repeat the prompt's words about as often.
        const float derecha = static_cast<float>(derechasComparten) / static_cast<float>(derechas);
        const float mala = static_cast<float>(malasComparten) / static_cast<float>(malas);
        EXPECT_LE(std::abs(derecha - mala), 0.15f) << actividad << ": right " << derechasComparten << "/" << derechas
                                                   << ", wrong " << malasComparten << "/" << malas;
    }
}

}  // namespace
}  // namespace ondrel
