/*
 * Gives the recognition screens the shared activity functions with this area's number filled in,
 * reads lists from content files padded to a minimum length, and plays voices and praise. Praise
 * goes through the voice function, so both share its volume and its null checks.
 */
#include "activities/recognition/pantalla_reconocimiento.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ondrel::reconocimiento {

actividad::Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    return actividad::pantalla(app, kApartado, actividad, titulo, "TextoFase");
}

void entregarResultados(engine::App& app, int actividad, int puntos) {
    actividad::entregarResultados(app, kApartado, actividad, puntos);
}

namespace {
template <class T>
std::vector<T> alMenos(std::vector<T> lista, const ContentFile& content, const std::string& clave, size_t minimo) {
    if (lista.size() < minimo) {
        engine::Log::write("Contenido " + content.where() + ": \"" + clave + "\" tiene " +
                           std::to_string(lista.size()) + " de " + std::to_string(minimo));
        // Short lists are filled with default entries, so callers can index anything below minimo;
        // longer ones stay whole.
        lista.resize(minimo);
    }
    return lista;
}
}  // namespace

std::vector<ContentFile> objetos(const ContentFile& content, const std::string& clave, size_t minimo) {
    return alMenos(content.objects(clave), content, clave, minimo);
}

std::vector<std::string> textos(const ContentFile& content, const std::string& clave, size_t minimo) {
    return alMenos(content.texts(clave), content, clave, minimo);
}

void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenVoces());
}

void reproducirElogio(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>* clips, int count,
                      const char* clase) {
    if (count <= 0) return;
    // The draw comes from the random stream of the given class, and clips has to hold at least
    // count entries.
    const int i = engine::Random::forClass(clase).uniformInt(0, count);
    reproducirVoz(source, clips[i]);
}

}  // namespace ondrel::reconocimiento
