#pragma once
// Opens a scores service when its screen starts and keeps it for the
// screen's life, so the first visit already copies the database out.
#include <memory>

#include "core/data/calificacion_data_service.h"
#include "engine/core/component.h"

namespace ondrel {

class ScoresServiceHolder : public engine::Component {
public:
    ScoresServiceHolder() = default;
    ScoresServiceHolder(const ScoresServiceHolder&) : Component() {}

    void start() override;
    void onDestroy() override { service_.reset(); }
    Calificacion_DataService* service() const { return service_.get(); }

private:
    std::shared_ptr<Calificacion_DataService> service_;
};

}  // namespace ondrel
