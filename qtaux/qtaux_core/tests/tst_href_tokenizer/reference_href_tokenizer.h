#pragma once

#include "html_util/href_token.h"

#include <QList>

namespace reference {

// The tokens as the link detection gave them before its searches were bounded.
QList<HrefToken> tokenize(const QString& text);

} // namespace reference
