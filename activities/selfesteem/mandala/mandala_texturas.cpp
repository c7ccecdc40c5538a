/*
 * Turns a mandala index into a texture, with one shared loader that takes the file-naming function
 * as a parameter.
 */
#include "activities/selfesteem/mandala/mandala_texturas.h"

#include <string>

#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "engine/render/texture.h"

namespace ondrel::mandala {
namespace {

std::shared_ptr<engine::Texture> Cargar(int indice, std::string (*archivo)(int)) {
    // Checked here because the naming functions would build a name for any number.
    if (indice < 0 || indice >= kMandalas) return nullptr;
    return engine::Texture::load("images/" + archivo(indice));
}

}  // namespace

std::shared_ptr<engine::Texture> Contorno(int indice) { return Cargar(indice, ArchivoContorno); }
std::shared_ptr<engine::Texture> Tarjeta(int indice) { return Cargar(indice, ArchivoTarjeta); }

}  // namespace ondrel::mandala
