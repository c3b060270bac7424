/*
 * Refers to each listed component class directly, so that its registration does not depend on a
 * static initializer in an object file the linker may leave out. A new framework component needs
 * its own line in RegisterAll as well as its include.
 */
#include "framework/ZBFrameworkUIComponents.h"

#include "engine/TypeInfo.h"
#include "framework/HWLEvent.h"
#include "framework/HWLResource_Image.h"
#include "framework/HWLResource_RawImage.h"
#include "framework/QJEventTest.h"
#include "framework/QJStandaloneEventManager.h"
#include "framework/ZBAtlas.h"
#include "framework/ZBButton.h"
#include "framework/ZBCamera.h"
#include "framework/ZBDrawGizmoBox.h"
#include "framework/ZBTweenManager.h"

void ZBFrameworkUIComponents::RegisterAll() {
    engine::RegisterComponent<ZBButton>();
    engine::RegisterComponent<HWLEvent>();
    engine::RegisterComponent<HWLResource_Image>();
    engine::RegisterComponent<HWLResource_RawImage>();
    engine::RegisterComponent<QJStandaloneEventManager>();
    engine::RegisterComponent<QJEventTest>();
    engine::RegisterComponent<ZBCamera>();
    engine::RegisterComponent<ZBAtlas>();
    engine::RegisterComponent<ZBDrawGizmoBox>();
    engine::RegisterComponent<ZBTweenManager>();
}
