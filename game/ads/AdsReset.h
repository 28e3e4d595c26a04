#pragma once

namespace ads {
// Forgets the kit's process-wide state (consent, started services, the last request, the
// analytics SDK's start): a fresh game in tests.
void ResetForTests();
}  // namespace ads
