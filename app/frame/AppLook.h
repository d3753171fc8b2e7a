#pragma once
// The window looks 210 to 218 as Qt styles and palettes: each its own
// colours of the menus, menu bar, toolbars, dock titles and tabs. Cosmetic only: the chosen id is what is kept (g_AppLook, profile
// "ApplicationLook"). An id outside 210..218 counts as the default, 214.
// Applies look id's style and palette to the application.
void ApplyAppLook(int id);
