/*
 * A size passes when neither side exceeds its limit; equal passes.
 */
#include "LogoSize.h"

bool LogoSizeAccepted(const QSize& size)
{
    return size.width() <= LogoMaxWidth && size.height() <= LogoMaxHeight;
}
