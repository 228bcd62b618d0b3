/*
 * Gives the message scope a callback that words and shows the refusal; number and arguments are
 * captured by value, because the callback outlives the constructor's parameters.
 */
#include "common/windows/texts/RefusedWrite.h"

#include "common/texts/RefusedWriteText.h"
#include "common/windows/texts/ShowNotice.h"

namespace texts {

RefusedWriteTold::RefusedWriteTold(int textNumber, const QStringList &args)
    : scope_(errors::OneMessageScope::RefusalMessage([textNumber, args](const errors::WriteRefusal &refusal) {
          ShowNotice(RefusedWriteNotice(textNumber, args, refusal));
      }))
{}

} // namespace texts
