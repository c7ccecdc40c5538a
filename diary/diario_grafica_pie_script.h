#pragma once
// The month pie of the diary: one slice per emotion, each named with its
// count and its share of the month's entries.
#include "diary/diario_grafica_script.h"

namespace ondrel {

class DiarioGraficaPieScript : public DiarioGraficaScript {
public:
    void LlenarGrafica() override;

protected:
    std::string escenaAnterior() const override { return "SubmenuDiarioDeEmociones"; }
};

}  // namespace ondrel
