#include "activities/recognition/postura_corporal/postura_dibujos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "activities/recognition/nombre_imagen.h"

namespace ondrel::posturas {
namespace {

// How far apart two poses are: the weighted sum of their parameters'
// differences, the nearer of the pose as it is and mirrored (a pose and its
// mirror image are one pose).
float Distancia(const Pose& a, const Pose& b) {
    float menor = 1e9f;
    for (bool espejo : {false, true}) {
        const std::vector<float> x = Parametros(a), y = Parametros(b, espejo);
        float s = 0;
        for (size_t i = 0; i < x.size(); ++i) s += std::abs(x[i] - y[i]);
        menor = std::min(menor, s);
    }
    return menor;
}

// The share of pixels where two bodies' shapes differ, out of the pixels
// either covers.
float SiluetasDistintas(const Imagen& x, const Imagen& y) {
    int union_ = 0, distintos = 0;
    for (int j = 0; j < x.lado; ++j)
        for (int i = 0; i < x.lado; ++i) {
            const bool p = x.alfa(i, j) >= 128, q = y.alfa(i, j) >= 128;
            union_ += p || q;
            distintos += p != q;
        }
    return union_ ? static_cast<float>(distintos) / static_cast<float>(union_) : 0.f;
}

TEST(PosturaDibujos, EveryEmotionsPosesDifferFromEveryOtherEmotionsByTheirParameters) {
    for (const Emocion& e1 : Emociones())
        for (const Emocion& e2 : Emociones()) {
            if (e1.nombre >= e2.nombre) continue;
            for (const Pose& a : PosesDe(e1.nombre))
                for (const Pose& b : PosesDe(e2.nombre))
                    EXPECT_GE(Distancia(a, b), 100.f) << e1.nombre << " \"" << a.nombre << "\" and " << e2.nombre
                                                      << " \"" << b.nombre << "\" are built alike";
        }
}

TEST(PosturaDibujos, EachEmotionHasDistinctPosesOnBothGendersAndSeveralSkins) {
    for (const Emocion& e : Emociones()) {
        const std::vector<Pose>& poses = PosesDe(e.nombre);
        ASSERT_GE(poses.size(), 2u) << e.nombre;
        for (size_t i = 0; i < poses.size(); ++i)
            for (size_t j = i + 1; j < poses.size(); ++j)
                EXPECT_GE(Distancia(poses[i], poses[j]), 30.f) << e.nombre << ": poses " << i << " and " << j;
        std::set<int> usadas;
        std::set<bool> generos;
        std::set<uint32_t> pieles;
        for (const Figura& f : Figuras())
            if (f.emocion == e.nombre) usadas.insert(f.pose), generos.insert(f.nina), pieles.insert(f.piel);
        EXPECT_EQ(usadas.size(), poses.size()) << e.nombre << ": a pose no picture wears";
        EXPECT_EQ(generos.size(), 2u) << e.nombre;
        EXPECT_GE(pieles.size(), 3u) << e.nombre;
    }
}

// The drawings, not only the numbers, tell the emotions apart: with the
// faces blank, a child of one emotion never has the outline of another's
// (same gender, so skirt and hair do not count).
TEST(PosturaDibujos, BodiesOfDifferentEmotionsHaveDifferentOutlines) {
    const std::vector<Figura>& f = Figuras();
    std::vector<Imagen> cuerpos;
    for (const Figura& a : f) cuerpos.push_back(Dibujar(a, 100, false));
    for (size_t i = 0; i < f.size(); ++i)
        for (size_t j = 0; j < f.size(); ++j) {
            if (f[i].emocion >= f[j].emocion || f[i].nina != f[j].nina) continue;
            EXPECT_GE(SiluetasDistintas(cuerpos[i], cuerpos[j]), 0.15f) << f[i].archivo() << " and " << f[j].archivo();
        }
}

// Gestures a reader takes for another emotion: hands held over the face
// read as crying or hide-and-seek, not fear; fists raised above the head
// read as cheering, not anger.
TEST(PosturaDibujos, NoPoseMakesAGestureOfAnotherEmotion) {
    for (const Pose& p : PosesDe("Miedo")) {
        const Lugares l = Ubicar(p);
        for (const auto& m : l.manos)
            EXPECT_GT(std::hypot(m[0] - l.cabezaX, m[1] - l.cabezaY), l.radioCabeza + 1)
                << "Miedo \"" << p.nombre << "\": a hand over the face";
    }
    for (const Pose& p : PosesDe("Enojo")) {
        const Lugares l = Ubicar(p);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_GT(l.manos[i][1], l.hombroY[i]) << "Enojo \"" << p.nombre << "\": a fist raised";
    }
}

TEST(PosturaDibujos, EdgesAreSmoothAndTheFaceIsLeftBlankOnRequest) {
    const Figura& f = Figuras().front();
    const Imagen con = Dibujar(f, 260), sin = Dibujar(f, 260, false);
    int parciales = 0, cambian = 0;
    for (size_t i = 0; i < con.rgba.size(); i += 4) {
        parciales += con.rgba[i + 3] > 0 && con.rgba[i + 3] < 255;
        cambian += con.rgba[i] != sin.rgba[i] || con.rgba[i + 1] != sin.rgba[i + 1];
    }
    EXPECT_GT(parciales, 500) << "edges drawn without anti-aliasing";
    EXPECT_GT(cambian, 0);
    EXPECT_LT(cambian, 260 * 260 / 50) << "more than the face changed";
}

// Every picture the activity's content names is one the build draws, of the
// emotion its name gives, and each page mixes girls and boys and shows no
// skin twice.
TEST(PosturaDibujos, EveryPictureTheContentNamesIsDrawnAndEachPageMixesGendersAndSkins) {
    std::ifstream in(std::filesystem::path(ONDREL_SOURCE_DIR) / "assets" / "content" /
                     "Reconocimiento_PosturaCorporal.json");
    const nlohmann::json c = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(c.is_object());
    auto figura = [](const std::string& nombre) -> const Figura* {
        for (const Figura& f : Figuras())
            if (f.archivo() == reconocimiento::rutaDeImagen(nombre)) return &f;
        return nullptr;
    };
    int vistas = 0;
    for (const char* clave : {"iteracionDatosPreguntas1", "iteracionDatosPreguntas2", "iteracionDatosPreguntas3a16"})
        for (const auto& registro : c.at(clave)) {
            std::set<bool> generos;
            std::set<uint32_t> pieles;
            const size_t n = registro.at("preguntas").size();
            for (const auto& p : registro.at("preguntas")) {
                const std::string nombre = p.at("imagen");
                ++vistas;
                const Figura* f = figura(nombre);
                ASSERT_TRUE(f) << nombre << " is not drawn";
                EXPECT_EQ(f->emocion, reconocimiento::emocionDeImagen(nombre).value_or("")) << nombre;
                generos.insert(f->nina);
                pieles.insert(f->piel);
            }
            EXPECT_EQ(pieles.size(), n) << clave << ": a skin twice on a page";
            if (n > 1) {
                EXPECT_EQ(generos.size(), 2u) << clave << ": one gender on a page";
            }
        }
    EXPECT_EQ(vistas, 1 + 2 + 8 * 3);
}

}  // namespace
}  // namespace ondrel::posturas
