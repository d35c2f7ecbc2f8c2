// DRDA control blocks, buffers, code points and the data-stream decoder: the formatters the title table routes to. Each formatter's own
// header is included here.
#pragma once

#include "formatters/drda/drda_buffers.h"
#include "formatters/drda/drda_cmnmgr.h"
#include "formatters/drda/drda_requester.h"
#include "formatters/drda/drda_server.h"
#include "formatters/drda/ddm_codepoints.h"
#include "formatters/drda/ddm_decoder.h"
#include "formatters/drda/ddm_values.h"
