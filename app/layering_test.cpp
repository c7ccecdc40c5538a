// Includes point down. Each rule names a folder and the folders its files
// (tests too) may not include: the engine knows nothing of the app and its
// own sub-folders form floors; the core uses no activity, diary, chart,
// profile or report, and inside it the activity kit -> screens -> widgets ->
// data; charts use only the core's widgets and data; no area includes
// another area's files, and no activity the diary, the reports, the profile
// or a widget (the activity kit is its one door to the widgets); the diary,
// the reports and the profile use none of the others but the reports show
// the profile's character.
//
// Every project header is included root-relative in quotes
// ("core/widgets/ui_kit.h"): a relative path or angle brackets also compile,
// but name the same file two ways and slip past the rules' prefixes.
//
// A header declares one component and its variants, so a component is
// found by its file's name.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/temp_folder.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

struct Rule {
    std::string folder;                   // files under this folder...
    std::vector<std::string> forbidden;   // ...include nothing that starts with these
    std::vector<std::string> testsMay{};  // except their tests, which may include these
};

struct Include {
    std::string path;
    bool quoted;
};

// The folders of the project's own code, and the prefix of the headers the
// build generates.
const char* const kProjectFolders[] = {"engine",  "core", "activities", "charts", "diary", "reports",
                                       "profile", "app",  "bench",      "tools",  "tests"};
const char* const kGenerated = "ondrel/";

const char* const kAreas[] = {"recognition", "selfesteem", "literal", "communication", "social"};

// The engine's floors, lowest first: a sub-folder includes the floors below
// and nothing of its own floor or above; its tests may also use the harness
// (engine/testing). The renderer draws what the frame builder (frame) walks
// from the world and the UI, through the app, so it stands below both.
const std::vector<std::vector<std::string>> kEngineFloors = {
    {"core", "db", "time"}, {"storage"}, {"device", "text", "audio"},
    {"input", "render"},    {"ui"},      {"world"},
    {"anim", "frame"},      {"script"},  {"testing"},
};

std::vector<Include> includesOf(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) found.push_back({m[2], m[1] == "\""});
    return found;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

bool isTest(const fs::path& p) { return p.filename().string().ends_with("_test.cpp"); }

std::string projectFolderOf(const std::string& inc) {
    for (const char* f : kProjectFolders)
        if (startsWith(inc, std::string(f) + "/")) return f;
    return "";
}

std::vector<std::string> areasOtherThan(const std::string& area) {
    std::vector<std::string> others;
    for (const char* a : kAreas)
        if (area != a) others.push_back(std::string("activities/") + a + "/");
    return others;
}

std::vector<Rule> engineRules() {
    std::vector<Rule> rules;
    for (size_t f = 0; f < kEngineFloors.size(); ++f) {
        std::vector<std::string> notBelow;
        for (size_t g = f; g < kEngineFloors.size(); ++g)
            for (const std::string& d : kEngineFloors[g]) notBelow.push_back("engine/" + d + "/");
        for (const std::string& d : kEngineFloors[f]) {
            Rule r{"engine/" + d, {}, {"engine/testing/"}};
            for (const std::string& other : notBelow)
                if (other != r.folder + "/") r.forbidden.push_back(other);
            rules.push_back(std::move(r));
        }
    }
    return rules;
}

std::vector<Rule> rules() {
    std::vector<Rule> r = {
        {"engine", {"app/", "core/", "activities/", "charts/", "diary/", "reports/", "profile/"}},
        {"core", {"app/", "activities/", "charts/", "diary/", "profile/", "reports/"}},
        {"core/screens", {"core/actividad/"}},
        {"core/widgets", {"core/actividad/", "core/screens/"}},
        {"core/data", {"core/actividad/", "core/widgets/", "core/screens/"}},
        {"charts", {"app/", "activities/", "core/actividad/", "core/screens/", "diary/", "profile/", "reports/"}},
        {"activities", {"app/", "diary/", "reports/", "profile/", "core/widgets/"}},
        // The diary's tests run its scripted session through the app.
        {"diary", {"app/", "activities/", "reports/", "profile/"}, {"app/"}},
        // The reports' scripts test writes diary rows through the diary's screens.
        {"reports", {"app/", "activities/", "diary/"}, {"diary/"}},
        {"profile", {"app/", "activities/", "diary/", "reports/"}},
    };
    for (const char* area : kAreas) r.push_back({std::string("activities/") + area, areasOtherThan(area)});
    for (Rule& e : engineRules()) r.push_back(std::move(e));
    return r;
}

bool allowedForTest(const Rule& r, const std::string& inc) {
    for (const std::string& may : r.testsMay)
        if (startsWith(inc, may)) return true;
    return false;
}

// Every include of a file under `r.folder` that the rule forbids, as
// "file includes header".
std::vector<std::string> breaches(const fs::path& root, const Rule& r, int& files) {
    std::vector<std::string> found;
    if (!fs::is_directory(root / r.folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / r.folder)) {
        if (!isSource(entry.path())) continue;
        ++files;
        const bool test = isTest(entry.path());
        for (const Include& inc : includesOf(entry.path()))
            for (const std::string& bad : r.forbidden)
                if (startsWith(inc.path, bad) && !(test && allowedForTest(r, inc.path)))
                    found.push_back(fs::relative(entry.path(), root).string() + " includes " + inc.path);
    }
    return found;
}

// What is wrong with how `file` writes `inc`, or nothing: a project header
// is written in quotes, from the root, with no "." or ".." in it; what is
// not the project's is written in angle brackets.
std::string spellingFault(const fs::path& root, const fs::path& file, const Include& inc) {
    const bool dots = inc.path.find("./") != std::string::npos;
    // Angle brackets never search the file's own folder: <spawn.h> beside
    // app/spawn.h is the system's.
    const bool beside = inc.quoted && fs::is_regular_file(file.parent_path() / inc.path);
    const bool project = !projectFolderOf(inc.path).empty() || startsWith(inc.path, kGenerated) ||
                         fs::is_regular_file(root / inc.path) || beside;
    if (!inc.quoted) return project ? "a project header in angle brackets" : "";
    if (dots) return "a relative path";
    if (startsWith(inc.path, kGenerated)) return "";
    if (projectFolderOf(inc.path).empty()) return "not written from the root";
    if (!fs::is_regular_file(root / inc.path)) return "no such file from the root";
    return "";
}

std::vector<std::string> spellingFaults(const fs::path& root, int& files) {
    std::vector<std::string> found;
    for (const char* folder : kProjectFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!isSource(entry.path())) continue;
            ++files;
            for (const Include& inc : includesOf(entry.path())) {
                const std::string fault = spellingFault(root, entry.path(), inc);
                if (!fault.empty())
                    found.push_back(fs::relative(entry.path(), root).string() + " includes " + inc.path + ": " + fault);
            }
        }
    }
    return found;
}

std::vector<std::string> allFaults(const fs::path& root, int& files) {
    std::vector<std::string> found = spellingFaults(root, files);
    for (const Rule& r : rules())
        for (std::string& b : breaches(root, r, files)) found.push_back(std::move(b));
    return found;
}

TEST(Layering, IncludesPointDownAndAreWrittenFromTheRoot) {
    const fs::path root = ONDREL_SOURCE_DIR;
    int files = 0;
    for (const std::string& b : allFaults(root, files)) ADD_FAILURE() << b;
    EXPECT_GT(files, 100);
}

// Every engine sub-folder is on a floor, so a new one cannot slip past the
// rules.
TEST(Layering, EveryEngineFolderHasAFloor) {
    const fs::path root = ONDREL_SOURCE_DIR;
    for (const auto& entry : fs::directory_iterator(root / "engine")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        bool placed = false;
        for (const auto& floor : kEngineFloors)
            for (const std::string& d : floor) placed = placed || d == name;
        EXPECT_TRUE(placed) << "engine/" << name;
    }
}

// A screen that ends on the results screen hands off through
// actividad::entregarResultados, which also keeps the submenu's card; only
// the developer screen that opens the results on any row writes the fields,
// and the results screen caps the points it was handed.
TEST(Layering, OnlyTheActivityKitHandsOffToTheResults) {
    const fs::path root = ONDREL_SOURCE_DIR;
    static const std::regex writes(R"((ResultadosController|handoff)::(puntos|actividad|apartado)\s*=[^=])");
    const std::string allowed[] = {"core/actividad/pantalla_actividad.cpp", "core/screens/dev/dev_resultados_scene.cpp",
                                   "core/screens/resultados_controller.cpp"};
    int files = 0;
    for (const char* folder : {"core", "activities", "charts", "diary", "reports", "profile"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string file = entry.path().filename().string();
            if (!isSource(entry.path()) || isTest(entry.path()) || file.ends_with("_fixture.h")) continue;
            ++files;
            const std::string name = fs::relative(entry.path(), root).string();
            if (std::find(std::begin(allowed), std::end(allowed), name) != std::end(allowed)) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, writes)) << name << ":" << n << ": " << line;
        }
    EXPECT_GT(files, 100);
}

// Whether a line of an activity names the widgets' own namespaces (kit::,
// menu::, Velmar) in its code rather than the activity kit's actividad::.
bool namesAroundActividad(const std::string& line) {
    static const std::regex other(R"(\b(kit|menu)::|\bVelmar\b)");
    return std::regex_search(line.substr(0, line.find("//")), other);
}

// An activity reaches the widgets through the activity kit's one namespace,
// so a screen reads one way.
TEST(Layering, ActivitiesReachTheKitThroughActividad) {
    const fs::path root = ONDREL_SOURCE_DIR;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "activities")) {
        if (!isSource(entry.path())) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            EXPECT_FALSE(namesAroundActividad(line))
                << fs::relative(entry.path(), root).string() << ":" << n << ": " << line;
    }
    EXPECT_GT(files, 100);
}

TEST(Layering, TheNamespaceRuleRefusesEachWidgetNamespace) {
    const std::pair<const char*, bool> cases[] = {
        {"    kit::label(canvas, \"Titulo\", texto, caja);", true},
        {"    menu::playFeedback(app, \"click\");", true},
        {"    engine::Handle<Velmar::PagedScrollRect> scroll;", true},
        {"    index = ondrel::Velmar::IndexTableManager::deEscena(app());", true},
        {"namespace Velmar {", true},  // a forward declaration
        {"    engine::Handle<actividad::PagedScrollRect> scroll;", false},
        {"    actividad::label(canvas, \"Titulo\", texto, caja);", false},
        {"    int fase = 0;  // as Velmar::IndexTableManager counts it", false},
        {"    toolkit::crear();", false},
    };
    for (const auto& [line, refused] : cases) EXPECT_EQ(namesAroundActividad(line), refused) << line;
}

// A widget header that no source but its own pair includes (tests aside)
// says so in its second line, and one that says so is included by none, so
// the mark cannot go stale.
TEST(Layering, WidgetsNoScreenUsesAreMarkedUnplaced) {
    const fs::path root = ONDREL_SOURCE_DIR;
    const std::string mark = "// Unplaced:";
    std::vector<Include> used;
    for (const char* folder : {"core", "activities", "charts", "diary", "reports", "profile", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (isSource(entry.path()) && !isTest(entry.path()))
                for (const Include& inc : includesOf(entry.path())) {
                    const fs::path own = entry.path().parent_path() / entry.path().stem();
                    if (fs::path(inc.path).replace_extension() != fs::relative(own, root)) used.push_back(inc);
                }
    int headers = 0;
    for (const auto& entry : fs::directory_iterator(root / "core/widgets")) {
        if (entry.path().extension() != ".h") continue;
        ++headers;
        const std::string name = "core/widgets/" + entry.path().filename().string();
        const bool included = std::any_of(used.begin(), used.end(), [&](const Include& i) { return i.path == name; });
        std::ifstream in(entry.path());
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_EQ(startsWith(second, mark), !included) << name << (included ? " is used but marked" : " is unused");
    }
    EXPECT_GT(headers, 20);
}

// A file's code without its comments and the insides of its literals, with
// continued macro lines joined, so a declaration is read where it is code.
// Every line keeps its number: a comment's lines are kept as blank ones,
// and the lines a macro joins follow it as blank ones.
std::string codeOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::string code;
    size_t joined = 0;  // continued lines since the last newline
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), s.size()) - 1;
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(s.find("*/", i + 2), s.size() - 2);
            code += ' ';
            code.append(std::count(s.begin() + i, s.begin() + end, '\n'), '\n');  // lines keep their numbers
            i = end + 1;
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i)
                if (s[i] == '\\') ++i;
            code += "\"\"";
        } else if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
            ++joined;
        } else {
            code += s[i];
            if (s[i] == '\n') code.append(std::exchange(joined, 0), '\n');
        }
    }
    return code;
}

struct ClassDecl {
    std::string name;
    std::vector<std::string> bases;  // last part of each name: "engine::Component" is "Component"
};

// The last part of a base's name, its template arguments dropped: " public
// engine::Component" is "Component".
std::string baseName(const std::string& base) {
    std::string name = base.substr(0, base.find('<'));
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    size_t start = name.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(name[start - 1])) || name[start - 1] == '_')) --start;
    return name.substr(start);
}

// The classes and structs a header defines with a base list.
std::vector<ClassDecl> classesIn(const std::string& code) {
    static const std::regex decl(R"(\b(enum\s+)?(class|struct)\s+(\w+)\s*(final\s*)?:([^{;]*)\{)");
    std::vector<ClassDecl> found;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), decl); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) continue;  // an enum's underlying type
        ClassDecl c{(*it)[3], {}};
        const std::string list = (*it)[5];
        int depth = 0;
        std::string part;
        for (char ch : list + ",") {
            depth += ch == '<' ? 1 : ch == '>' ? -1 : 0;
            if (ch == ',' && depth == 0) {
                c.bases.push_back(baseName(part));
                part.clear();
            } else {
                part += ch;
            }
        }
        found.push_back(std::move(c));
    }
    return found;
}

// Every header of the project under `root` with the classes it defines.
std::map<std::string, std::vector<ClassDecl>> headerClasses(const fs::path& root) {
    std::map<std::string, std::vector<ClassDecl>> headers;
    for (const char* folder : kProjectFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".h")
                headers[fs::relative(entry.path(), root).string()] = classesIn(codeOf(entry.path()));
    }
    return headers;
}

bool derivesFromOneOf(const ClassDecl& c, const std::set<std::string>& names) {
    return std::any_of(c.bases.begin(), c.bases.end(), [&](const std::string& b) { return names.count(b) > 0; });
}

// The names of every class that derives, directly or through others, from
// engine::Component.
std::set<std::string> componentNames(const std::map<std::string, std::vector<ClassDecl>>& headers) {
    std::set<std::string> components = {"Component"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [header, classes] : headers)
            for (const ClassDecl& c : classes)
                if (!components.count(c.name) && derivesFromOneOf(c, components))
                    grew = components.insert(c.name).second;
    }
    return components;
}

// A class name in snake_case: "CustomBrushPicker" is "custom_brush_picker",
// "botonFlecha2Script" "boton_flecha2_script", "ScrollControlMHS" "scroll_control_mhs".
std::string snakeCase(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto at = [&](size_t k) { return static_cast<unsigned char>(name[k]); };
        const bool upper = std::isupper(at(i));
        const bool wordStart = i > 0 && upper &&
                               (!std::isupper(at(i - 1)) || (i + 1 < name.size() && std::islower(at(i + 1))));
        if (wordStart && name[i - 1] != '_') out += '_';
        out += static_cast<char>(std::tolower(at(i)));
    }
    return out;
}

// The headers that keep another name than their component's, as the
// screens or the engine named them (file, component).
const std::pair<const char*, const char*> kOtherNames[] = {
    {"engine/ui/events.h", "EventTrigger"},  // with the pointer events it takes
    {"core/screens/submenu_autoestima_controller.h", "SubMenuAutoestimaController"},
    {"core/screens/dev/return_test_button.h", "ReturnTest"},
    {"core/screens/dev/toggle_tester.h", "test"},
    {"activities/selfesteem/dev/megusta_previo_resultados.h", "ResumenPrevio"},
    {"activities/selfesteem/dev/megusta_previo_boton.h", "BotonPrevio"},
    {"activities/selfesteem/dev/megusta_previo_bordes.h", "BordesPrevio"},
    {"activities/selfesteem/dev/megusta_previo_iman.h", "ImanPrevio"},
    {"activities/selfesteem/dev/megusta_previo_pagina.h", "PaginaPrevia"},
    {"activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h",
     "ScrollControlEntiendiendoRefranes"},
    {"activities/recognition/nombre_imagen.h", "NombreDeImagen"},
    {"diary/diario_raycast_blocker.h", "diarioDeEmocionesRaycastBlocker"},
};

// Whether the header is named after one of `classes` in snake_case, or
// keeps the other name the table gives it.
bool namedAfter(const std::string& header, const std::set<std::string>& classes) {
    const std::string stem = fs::path(header).stem().string();
    for (const std::string& c : classes) {
        if (snakeCase(c) == stem) return true;
        for (const auto& [file, component] : kOtherNames)
            if (header == file && c == component) return true;
    }
    return false;
}

// Every header that declares more than one component, or one that is not
// named after its component or a variant of it in snake_case, fixtures
// aside: a class that derives from a component of the same header is a
// variant of it, not a component of its own.
std::vector<std::string> componentFaults(const fs::path& root, int& headersRead) {
    const auto headers = headerClasses(root);
    const std::set<std::string> components = componentNames(headers);
    std::vector<std::string> found;
    for (const auto& [header, classes] : headers) {
        if (header.ends_with("_fixture.h")) continue;
        ++headersRead;
        std::set<std::string> own;
        for (const ClassDecl& c : classes)
            if (components.count(c.name)) own.insert(c.name);
        std::vector<std::string> roots;
        for (const ClassDecl& c : classes)
            if (own.count(c.name) && !derivesFromOneOf(c, own)) roots.push_back(c.name);
        if (roots.size() == 1 && !namedAfter(header, own))
            found.push_back(header + " declares " + roots[0] + ": name it " + snakeCase(roots[0]) + ".h");
        if (roots.size() < 2) continue;
        std::string names;
        for (const std::string& r : roots) names += (names.empty() ? "" : ", ") + r;
        found.push_back(header + " declares " + std::to_string(roots.size()) + " components: " + names);
    }
    return found;
}

TEST(Layering, AHeaderDeclaresOneComponentAndItsVariants) {
    int headers = 0;
    for (const std::string& f : componentFaults(ONDREL_SOURCE_DIR, headers)) ADD_FAILURE() << f;
    EXPECT_GT(headers, 100);
    // A header the table names keeps a name other than its component's.
    for (const auto& [file, component] : kOtherNames) {
        EXPECT_TRUE(fs::exists(fs::path(ONDREL_SOURCE_DIR) / file)) << file;
        EXPECT_NE(snakeCase(component), fs::path(file).stem().string()) << file;
    }
}

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A small tree of the real shape with one include per row: the rules refuse
// each fault and let each sound include through.
TEST(Layering, TheRulesCatchEachKindOfFault) {
    struct Case {
        const char* file;
        const char* line;
        bool refused;
    };
    const Case cases[] = {
        {"core/screens/a.cpp", "#include \"../widgets/w.h\"", true},
        {"core/screens/a.cpp", "#include <engine/ui/text.h>", true},
        {"core/screens/a.cpp", "#include \"w.h\"", true},  // beside it, not from the root
        {"engine/ui/a.cpp", "#include \"engine/ui/../ui/text.h\"", true},
        {"engine/text/a.cpp", "#include \"engine/audio/mixer.h\"", true},  // same floor
        {"engine/core/a.cpp", "#include \"engine/db/sqlite.h\"", true},    // same floor
        {"engine/ui/a.cpp", "#include \"engine/world/mesh.h\"", true},     // a floor above
        {"activities/social/a/a.cpp", "#include \"diary/diary_scenes.h\"", true},
        {"activities/social/a/a.cpp", "#include \"reports/report_kit.h\"", true},
        {"activities/social/a/a.cpp", "#include \"activities/literal/l.h\"", true},
        {"activities/social/a/a.cpp", "#include \"core/widgets/w.h\"", true},
        {"activities/social/a/a_test.cpp", "#include \"core/widgets/w.h\"", true},
        {"diary/a.cpp", "#include \"reports/report_kit.h\"", true},
        {"diary/a.cpp", "#include \"activities/social/s.h\"", true},
        {"reports/a.cpp", "#include \"activities/social/s.h\"", true},
        {"profile/a.cpp", "#include \"diary/diary_scenes.h\"", true},
        {"profile/a.cpp", "#include \"reports/report_kit.h\"", true},
        {"core/widgets/a.cpp", "#include \"core/actividad/areas.h\"", true},
        {"core/screens/a.cpp", "#include \"core/widgets/w.h\"", false},
        {"core/screens/a.cpp", "#include <vector>", false},
        {"engine/ui/a.cpp", "#include \"engine/text/font.h\"", false},
        {"activities/social/a/a.cpp", "#include \"core/actividad/areas.h\"", false},
        {"charts/a.cpp", "#include \"core/widgets/w.h\"", false},
        {"reports/a.cpp", "#include \"profile/yo_soy_piezas.h\"", false},
        {"reports/a_test.cpp", "#include \"diary/diary_scenes.h\"", false},
        {"diary/a_test.cpp", "#include \"app/runner.h\"", false},
        {"core/data/a.cpp", "#include \"ondrel/database_schema.h\"", false},  // generated
    };
    const char* const headers[] = {
        "core/widgets/w.h",        "core/screens/w.h",     "core/actividad/areas.h", "engine/ui/text.h",
        "engine/audio/mixer.h",    "engine/db/sqlite.h",   "engine/world/mesh.h",    "engine/text/font.h",
        "diary/diary_scenes.h",    "reports/report_kit.h", "activities/literal/l.h", "activities/social/s.h",
        "profile/yo_soy_piezas.h", "app/runner.h"};
    for (const Case& c : cases) {
        engine::TempFolder tree("layering");
        for (const char* h : headers) write(tree.path() / h, "#pragma once\n");
        write(tree.path() / c.file, std::string(c.line) + "\n");
        int files = 0;
        const std::vector<std::string> found = allFaults(tree.path(), files);
        EXPECT_EQ(!found.empty(), c.refused) << c.file << ": " << c.line << (found.empty() ? "" : "\n" + found[0]);
    }
}

// One header per row beside a component of another header: the rule
// refuses a second component and a header named otherwise than its
// component, and lets through variants, plain types and whatever a comment
// or a fixture holds.
TEST(Layering, TheComponentRuleRefusesASecondComponentAndAnotherName) {
    struct Case {
        const char* file;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {"activities/social/a/a.h", "class A : public engine::Component {};\nclass B : public engine::Component {};",
         true},
        // The second derives from another header's component, not from A.
        {"activities/social/a/a.h", "class A : public engine::Component {};\nclass B : public ondrel::Otro {};", true},
        {"engine/ui/a.h", "class A : public Component, public IPointerDownHandler {};\nstruct B\n    : Component {};",
         true},
        {"activities/social/a/a.h",
         "class A : public engine::Component {};\nclass B : public A {};\nclass C final : public B {};\n"
         "#define VARIANT(N) \\\n    class N : public A { \\\n    };\nVARIANT(D)",
         false},
        {"activities/social/a/a.h",
         "enum class Modo : int { Uno };\nstruct Datos : Base<int, float> {};\nclass A : public engine::Component {};",
         false},
        {"activities/social/a/a.h",
         "// class B : public engine::Component {};\nclass A : public engine::Component {\n  const char* s = \"class "
         "C : public engine::Component {\";\n};",
         false},
        {"activities/social/a/a_fixture.h",
         "class A : public engine::Component {};\nclass B : public engine::Component {};", false},
        // Named after the component or a variant, in snake_case.
        {"activities/social/a/otro_nombre.h", "class Alfa : public engine::Component {};", true},
        {"activities/social/a/botonGrande.h", "class BotonGrande : public engine::Component {};", true},
        {"activities/social/a/boton_grande.h",
         "class BotonBase : public engine::Component {};\nclass BotonGrande : public BotonBase {};", false},
        {"activities/social/a/scroll_control_mhs.h", "class ScrollControlMHS : public engine::Component {};", false},
        {"activities/social/a/boton_flecha2_script.h", "class botonFlecha2Script : public engine::Component {};",
         false},
    };
    for (const Case& c : cases) {
        engine::TempFolder tree("components");
        write(tree.path() / "core/widgets/otro.h", "class Otro : public engine::Component {};\n");
        write(tree.path() / c.file, std::string(c.text) + "\n");
        int headers = 0;
        const std::vector<std::string> found = componentFaults(tree.path(), headers);
        EXPECT_EQ(!found.empty(), c.refused) << c.file << ":\n" << c.text << (found.empty() ? "" : "\n" + found[0]);
    }
}

// ---- hand-offs ---------------------------------------------------------------
//
// A value that outlives its scene is a hand-off, and every hand-off is kept
// in core/data/handoff.h and written there by name (handoff::puntos = ...).
// So no class of the app has a static data member that can change (a class
// may read a hand-off under its own name through a const reference:
// `static inline const int& puntos = handoff::puntos;`), and no header has a
// variable at namespace scope that can change.

std::string withoutTemplateArguments(std::string s) {
    static const std::regex innermost(R"(<[^<>]*>)");
    for (std::string before; before != s;) {
        before = s;
        s = std::regex_replace(s, innermost, "");
    }
    return s;
}

// Whether the code before a "{" opens a class, struct or union body.
bool opensClassBody(const std::string& before) {
    static const std::regex head(R"(\b(class|struct|union)\b[^(){};=]*$)");
    static const std::regex enumHead(R"(\benum\s+(class|struct)\b)");
    const std::string s = withoutTemplateArguments(before);
    return std::regex_search(s, head) && !std::regex_search(s, enumHead);
}

// Whether the code before a "{" opens a namespace (or an extern "C" block).
bool opensNamespace(const std::string& before) {
    static const std::regex head(R"(\b(namespace\b[\w:\s]*|extern\s*""\s*)$)");
    return std::regex_search(before, head);
}

// `decl` with newlines and blanks run together, when it declares a variable
// that can change; otherwise "" (a function, a constant, a type).
std::string changeable(std::string decl) {
    static const std::regex blanks(R"(\s+)");
    static const std::regex constexpr_(R"(\bconstexpr\b)");
    static const std::regex functionPointer(R"(\(\s*[*&])");
    static const std::regex notAVariable(
        R"(^(extern\s+)?(template\s*)?(using|typedef|namespace|static_assert|friend|class|struct|union|enum|concept)\b)");
    static const std::regex typeAndName(R"(^\w[\w:<>,*&\s]*[\s*&]\w+(\s*\[[^\]]*\])*\s*$)");
    decl = std::regex_replace(decl, blanks, " ");
    decl.erase(0, decl.find_first_not_of(' '));
    while (!decl.empty() && decl.back() == ' ') decl.pop_back();
    const std::string type = withoutTemplateArguments(decl.substr(0, decl.find_first_of("={")));
    if (std::regex_search(type, notAVariable) || !std::regex_search(type, typeAndName)) return "";
    if (type.find('(') != std::string::npos && !std::regex_search(type, functionPointer)) return "";  // a function
    if (type.find("operator") != std::string::npos || std::regex_search(type, constexpr_)) return "";
    const size_t lastConst = type.rfind("const"), lastStar = type.rfind('*');
    if (lastConst != std::string::npos && (lastStar == std::string::npos || lastConst > lastStar)) return "";
    return decl;
}

// Where in `statement` (at class scope) a static data member that can
// change is declared, its declaration from `static` on; npos when none is.
size_t changingStatic(const std::string& statement, std::string& decl) {
    static const std::regex fromStatic(R"(\bstatic\b[\s\S]*$)");
    std::smatch m;
    if (!std::regex_search(statement, m, fromStatic)) return std::string::npos;
    decl = changeable(m.str());
    return decl.empty() ? std::string::npos : static_cast<size_t>(m.position(0));
}

// What can change and outlives a scene in `code`: every class-scope static
// data member, and in a header every namespace-scope variable, each as
// "line N: declaration". Preprocessor lines are not code here.
std::vector<std::string> changingStaticsIn(const std::string& code, bool header) {
    enum class Scope { Namespace, Class, Other };
    std::vector<std::string> found;
    std::vector<Scope> scopes;        // one per open brace
    std::string statement;            // the code since the last ";", "{" or "}"
    int line = 1, statementLine = 1;  // the line where the statement began
    bool lineStart = true, preprocessor = false;
    auto atNamespaceScope = [&] {
        return std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s == Scope::Namespace; });
    };
    // A declaration found `at` in the statement, with its line.
    auto note = [&](size_t at, const std::string& decl) {
        if (at == std::string::npos) return;
        const int n = statementLine + static_cast<int>(std::count(statement.begin(), statement.begin() + at, '\n'));
        found.push_back("line " + std::to_string(n) + ": " + decl);
    };
    for (char ch : code) {
        if (ch == '\n') {
            lineStart = true;
            preprocessor = false;
        } else if (lineStart && ch == '#') {
            preprocessor = true;
        } else if (ch != ' ' && ch != '\t') {
            lineStart = false;
        }
        if (ch != '{' && ch != '}' && ch != ';') {
            if (statement.empty()) statementLine = line;
            statement += preprocessor ? ' ' : ch;
        } else {
            std::string decl;
            if (ch != '}' && !scopes.empty() && scopes.back() == Scope::Class)  // "{" may open an initializer
                note(changingStatic(statement, decl), decl);
            if (ch != '}' && header && atNamespaceScope() && !(decl = changeable(statement)).empty())
                note(statement.find_first_not_of(" \t\n"), decl);
            if (ch == '{')
                scopes.push_back(opensNamespace(statement)   ? Scope::Namespace
                                 : opensClassBody(statement) ? Scope::Class
                                                             : Scope::Other);
            if (ch == '}' && !scopes.empty()) scopes.pop_back();
            statement.clear();
        }
        if (ch == '\n') ++line;
    }
    return found;
}

// The app's classes that keep a changing static, and its headers that keep
// a changing variable, tests and fixtures aside, as "file: line N: declaration".
std::vector<std::string> staticFaults(const fs::path& root, int& files) {
    std::vector<std::string> found;
    for (const char* folder : {"core", "activities", "charts", "diary", "reports", "profile", "app"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string name = fs::relative(entry.path(), root).string();
            if (!isSource(entry.path()) || isTest(entry.path()) || name.ends_with("_fixture.h") ||
                name == "core/data/handoff.h")
                continue;
            ++files;
            const bool header = entry.path().extension() == ".h";
            for (const std::string& d : changingStaticsIn(codeOf(entry.path()), header))
                found.push_back(name + ": " + d);
        }
    }
    return found;
}

TEST(Layering, HandOffsAreKeptInHandoffNotInClassStatics) {
    int files = 0;
    for (const std::string& f : staticFaults(ONDREL_SOURCE_DIR, files))
        ADD_FAILURE() << f << "\n  a value that outlives its scene is a hand-off: keep it in core/data/handoff.h "
                      << "and write it there by name (handoff::x = ...; a class may read it under its own name: "
                      << "static inline const int& x = handoff::x;), or make it a member of its owner";
    EXPECT_GT(files, 500);
}

// One file per row: the rule refuses each spelling of a changing class
// static, and of a changing variable at a header's namespace scope, naming
// its line; it lets through constants, functions, const references to
// hand-offs, and what a function, a source file, a test or handoff.h keeps.
TEST(Layering, TheHandOffRuleRefusesAChangingStaticOrHeaderVariable) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // the first found, "" for none
    };
    const Case cases[] = {
        {"core/screens/a.h", "class A : public engine::Component {\npublic:\n    static inline int Control = 0;\n};",
         "core/screens/a.h: line 3: static inline int Control = 0"},
        {"core/screens/a.h", "struct A {\n    static std::string nombre;\n};",
         "core/screens/a.h: line 2: static std::string nombre"},
        {"core/screens/a.h", "class A {\n    MACRO(A)\n    static inline engine::Handle<A> instance;\n};",
         "core/screens/a.h: line 3: static inline engine::Handle<A> instance"},
        {"activities/social/a/a.h", "class A {\n    static inline std::vector<int> v{1, 2};\n};",
         "activities/social/a/a.h: line 2: static inline std::vector<int> v"},
        {"activities/social/a/a.h", "class A {\n    static inline const char* texto = \"\";\n};",
         "activities/social/a/a.h: line 2: static inline const char* texto = \"\""},
        {"activities/social/a/a.h", "class A {\n    static std::function<void()> alTerminar;\n};",
         "activities/social/a/a.h: line 2: static std::function<void()> alTerminar"},
        // A reference to a hand-off that can write it: the write would not name handoff::.
        {"core/screens/a.h", "class A {\n    static inline int& puntos = handoff::puntos;\n};",
         "core/screens/a.h: line 2: static inline int& puntos = handoff::puntos"},
        {"activities/social/a/a.cpp",
         "namespace {\nstruct B {\n    struct C {\n        static float suma;\n    };\n};\n}",
         "activities/social/a/a.cpp: line 4: static float suma"},
        // At a header's namespace scope, past comments and the preprocessor.
        {"core/screens/a.h", "namespace ondrel {\ninline int contador = 0;\n}",
         "core/screens/a.h: line 2: inline int contador = 0"},
        {"activities/social/a/a.h",
         "#pragma once\n#include <string>\n\nnamespace ondrel::social {\n/* uno\n   dos */\nstatic std::string "
         "ultimo;\n}",
         "activities/social/a/a.h: line 7: static std::string ultimo"},
        {"diary/a.h", "extern int vueltas;", "diary/a.h: line 1: extern int vueltas"},
        {"diary/a.h", "#define DOS(a) \\\n    a a\n/* uno\n */\ninline int tres = 3;",
         "diary/a.h: line 5: inline int tres = 3"},
        {"reports/a.h", "namespace r {\ninline std::vector<int> filas{1, 2};\n}",
         "reports/a.h: line 2: inline std::vector<int> filas"},
        {"core/screens/a.h", "class A {\n    static inline const int& puntos = handoff::puntos;\n};", ""},
        {"core/screens/a.h",
         "class A {\n    static constexpr int kN = 8;\n    static const std::string kNombre;\n"
         "    static inline const char* const kTexto = \"x\";\n};",
         ""},
        {"core/screens/a.h",
         "class A {\n    static std::string rutaClip(const std::string& n);\n    static std::vector<int> lista() {\n"
         "        static std::vector<int> cache;\n        return cache;\n    }\n    static_assert(true);\n};",
         ""},
        {"core/screens/a.h",
         "namespace ondrel {\ninline constexpr int kN = 3;\ninline const std::string kNombre = \"x\";\n"
         "const char* const kT = \"y\";\ninline std::string nombre(int n);\n"
         "inline int doble(int n) {\n    static int veces = 0;\n    return 2 * n;\n}\ntemplate <class T>\nT mayor(T a, "
         "T b);\n"
         "using Lista = std::vector<int>;\nstruct B;\nenum class C { D };\nextern template class std::vector<int>;\n"
         "class E {\n    int miembro = 0;\n};\n}",
         ""},
        {"core/screens/a.cpp", "enum class Modo : int { Uno };\nstatic int contador = 0;\nvoid f() { static int n; }",
         ""},
        {"core/screens/a.h", "// class A { static int x; };\nclass A {\n    const char* s = \"static int y;\";\n};",
         ""},
        {"core/screens/a_test.cpp", "struct A {\n    static inline int made = 0;\n};", ""},
        {"core/screens/a_fixture.h", "inline int usados = 0;", ""},
        {"core/data/handoff.h", "struct A {\n    static inline int x = 0;\n};\ninline int y = 0;", ""},
    };
    for (const Case& c : cases) {
        engine::TempFolder tree("statics");
        write(tree.path() / c.file, std::string(c.text) + "\n");
        int files = 0;
        const std::vector<std::string> found = staticFaults(tree.path(), files);
        EXPECT_EQ(found.empty() ? "" : found[0], c.fault) << c.file << ":\n" << c.text;
    }
}

}  // namespace
