/*
 * Hands one app to the registration function of each area in turn, so that a single call makes the
 * scenes of them all known to it. Callers do this on a fresh app before loading a scene by name,
 * as spritesOf in scene_pictures_test.cpp does.
 */
#include "app/scenes.h"

#include "activities/communication/communication_scenes.h"
#include "activities/literal/literal_scenes.h"
#include "activities/recognition/recognition_scenes.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "activities/social/social_scenes.h"
#include "charts/chart_scenes.h"
#include "core/screens/core_scenes.h"
#include "diary/diary_scenes.h"
#include "profile/profile_scenes.h"
#include "reports/report_scenes.h"

namespace ondrel {

void registerAllScenes(engine::App& app) {
    registerCoreScenes(app);
    charts::registerChartScenes(app);
    registerCommunicationScenes(app);
    registerLiteralScenes(app);
    registerProfileScenes(app);
    registerRecognitionScenes(app);
    registerSelfEsteemScenes(app);
    registerSocialScenes(app);
    registerDiaryScenes(app);
    registerReportScenes(app);
}

}  // namespace ondrel
