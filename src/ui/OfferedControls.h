#pragma once
// Which controls the module class and the work mode do not offer, as a table applied by object name: a
// control that is not offered is hidden, disabled, or both. A configuration page that is not offered is
// disabled and its step hidden (the wizard handles that pair).

#include "ModuleClass.h"

#include <QWidget>

namespace qel::ui {

struct OfferContext
{
    config::ModuleClass moduleClass;
    int workMode = 0;
    int firmwareVersion = 0;
    // Bit n set: the configuration has been in work mode n since the module was plugged in.
    int modesSeen = 0;
};

// Applies the table to every named control under root.
void applyOfferedControls(QWidget* root, const OfferContext& context);
// Whether a configuration page (by index) is offered.
bool pageOffered(int pageIndex, const OfferContext& context);

} // namespace qel::ui
