#pragma once
// The emotion diary's scenes: its submenu "SubmenuDiarioDeEmociones", the
// diary page "DiarioDeEmociones", the month charts
// "DiarioDeEmociones_Lineas" and "DiarioDeEmociones_Pastel", and the
// browser of past entries "DiarioDeEmociones_Registros", and the
// questionnaire "DiarioDeEmociones_Cuestionario".
namespace engine {
class App;
}

namespace ondrel {

void registerDiaryScenes(engine::App& app);

void buildSubmenuDiario(engine::App& app);
void buildDiarioDeEmociones(engine::App& app);
void buildDiarioLineas(engine::App& app);
void buildDiarioPastel(engine::App& app);
void buildDiarioRegistros(engine::App& app);
// The questionnaire with answered flags, only through --scene.
void buildDiarioCuestionario(engine::App& app);

}  // namespace ondrel
