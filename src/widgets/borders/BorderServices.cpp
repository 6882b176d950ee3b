#include "BorderServices.h"

#include "LMApplication.h"

BorderServices BorderServices::FromApplication()
{
    BorderServices services;
    if (LMApplication *app = LMApplication::getLMApplication()) {
        services.Repository = app->GetRepository();
        services.Printers = app->GetZovManager();
    }
    return services;
}
