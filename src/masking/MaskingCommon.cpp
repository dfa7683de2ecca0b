/*
 * Holds the one settings record, built on the first call.
 */
#include "masking/MaskingCommon.h"

MaskingCommon &maskingCommon()
{
    static MaskingCommon common;
    return common;
}
