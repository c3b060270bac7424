#include "ui/dolls/QJDollsInstall.h"

#include "ui/dolls/QJPointsWiring.h"

void QJDolls::Install() {
    // The travel-point panel, the point window and the invader tab answer the mirror.
    QJPointsWiring::Install();
}
