// SPDX-License-Identifier: GPL-2.0-or-later
// The lines after a tool's name and version in its --version: who holds the copyright and the
// licence, as GNU tools write them.
#pragma once

namespace kova {

inline constexpr char kLicenceNote[] =
    "Copyright (C) 2026 Equipo de Kovaline\n"
    "Licencia GPL-2.0-or-later: GNU GPL versión 2 o posterior "
    "<https://www.gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
    "Esto es software libre: puede modificarlo y redistribuirlo.\n"
    "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n";

} // namespace kova
