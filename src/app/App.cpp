// Anchor translation unit: keeps the library target valid while its groups are added.
