/*
 * Types the background's line into its label as a sequence, started directly or through the
 * handler name EscribirTexto.
 */
#include "profile/crear_personaje_background_script.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "profile/maquina_de_escribir.h"

namespace ondrel {

void CrearPersonajeBackgroundScript::EscribirTexto() { startSequence(escribirTexto(texto, txt)); }

void CrearPersonajeBackgroundScript::namedHandlers(Handlers& h) {
    h.add("EscribirTexto", [this] { EscribirTexto(); });
}

}  // namespace ondrel
