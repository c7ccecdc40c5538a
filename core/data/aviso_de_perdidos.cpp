/*
 * Moves a pending loss notice onto its label when the screen starts.
 */
#include "core/data/aviso_de_perdidos.h"

#include "core/data/lost_rows.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ondrel {

void AvisoDePerdidos::start() {
    const std::optional<LostRows> lost = lostToTell();
    if (!lost || !texto) return;
    texto->text = lostNotice(*lost);
    texto->object().setActive(true);
    // Reached only once the label shows the text, so a screen without a label does not use up the
    // notice.
    lostTold();
    engine::Log::write("Aviso de lo que no se pudo recuperar mostrado");
}

}  // namespace ondrel
