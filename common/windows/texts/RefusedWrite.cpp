#include "common/windows/texts/RefusedWrite.h"

#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/ShowNotice.h"

namespace texts {

RefusedWriteTold::RefusedWriteTold(int textNumber, const QStringList &args)
    : scope_([textNumber, args](const QString &) {
          QString text = LoadLanguageString(textNumber);
          for (const QString &arg : args)
              text = text.arg(arg);
          ShowNotice({textNumber, text, QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
      })
{}

} // namespace texts
