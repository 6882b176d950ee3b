#pragma once

class IZovManager;
class LMRepository;

// What the border tabs and the border editor work with: the repository that
// owns the border records and the printer list whose print sizes are
// offered. Either may be null (no application running); the tabs then offer
// no print size.
struct BorderServices
{
    LMRepository *Repository = nullptr;
    IZovManager *Printers = nullptr;

    // The running application's repository and printer manager.
    static BorderServices FromApplication();
};
