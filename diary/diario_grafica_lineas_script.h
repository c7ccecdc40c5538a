#pragma once
// The month line chart of the diary: per emotion, the entries of each day
// that has any. More than 15 such days widen the chart and let it scroll
// sideways. Hiding a line only clears its palette colour, so a month
// change keeps it hidden.
#include "diary/diario_grafica_script.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

namespace ondrel {

class MesDelDiario;

class DiarioGraficaLineasScript : public DiarioGraficaScript {
public:
    static constexpr float kFondoX = 1011.98f, kFondoY = -318.08f, kFondoAncho = 1043.1f, kFondoAlto = 324;
    static constexpr float kPasoX = 121.402f, kPasoAncho = 125.159f, kPasoContenido = 239.994f;

    engine::Handle<engine::RectTransform> scrollContentGrafica, fondoGrafica;
    engine::Handle<engine::ScrollRect> scroll;

    void LlenarGrafica() override;
    void CheckAlegria(engine::Toggle& t) { mostrar(0, t); }
    void CheckEnojo(engine::Toggle& t) { mostrar(1, t); }
    void CheckMiedo(engine::Toggle& t) { mostrar(2, t); }
    void CheckTristeza(engine::Toggle& t) { mostrar(3, t); }
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetLeft(engine::RectTransform& rt, float left);

protected:
    std::string escenaAnterior() const override { return "SubmenuResultadosDiarioDeEmociones"; }

private:
    void mostrar(size_t serie, engine::Toggle& t);
    // One category per day with entries, and each emotion's count that day; the number of days.
    int llenarDias(const MesDelDiario& mes);
    // k days past 15 (0: the normal layout).
    void layout(int k);
};

}  // namespace ondrel
