#include "activities/selfesteem/mandala/mandala_texturas.h"

#include <gtest/gtest.h>

#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "engine/render/texture.h"

namespace ondrel::mandala {
namespace {

// The pictures drawn at build time load as the very pixels the code draws,
// rows the same way up: cards for every mandala, one outline in full.
TEST(MandalaTexturas, ThePicturesLoadAsDrawn) {
    for (int k = 0; k < kMandalas; ++k) {
        SCOPED_TRACE(k);
        const auto card = Tarjeta(k);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->pixels(), PintarTarjeta(DibujarMandala(k, kTamanoTarjeta)).bytes);
    }
    const auto outline = Contorno(2);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->width(), kTamanoContorno);
    EXPECT_EQ(outline->pixels(), DibujarMandala(2, kTamanoContorno).bytes);
    EXPECT_EQ(Contorno(2), outline);  // loaded once
    EXPECT_EQ(Contorno(-1), nullptr);
    EXPECT_EQ(Tarjeta(kMandalas), nullptr);
}

}  // namespace
}  // namespace ondrel::mandala
