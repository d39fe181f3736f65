// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the two information pages: who made the program and for whom.
#pragma once

#include <QString>

namespace kova::info {

QString authorityBanner(); // the education body's acronym, its letters set apart
QString creditsText();     // 29 lines
QString commentsCaption(); // above the mail address
QString contactMail();     // the address alone; the link adds "MailTo:"
QString webSiteCaption();  // before the web address
QString webSite();         // the web address
QString noWarrantyText();  // 17 lines, ending in a row of dots
QString institutionText(); // 15 lines
QString closingDots();     // 63 full stops closing the institution page

} // namespace kova::info
