#pragma once
// The administration folder's lock for the length of a scope. It is held once by the user store
// however deep the calls that ask for it.

#include "cuseradmin.h"

class CUserAdmin::FolderLock
{
public:
    explicit FolderLock(CUserAdmin* users)
        : m_users(users)
        , m_held(users->LockFolder())
    {
    }
    ~FolderLock()
    {
        if (m_held)
            m_users->UnlockFolder();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    explicit operator bool() const { return m_held; }

private:
    CUserAdmin* m_users;
    bool m_held;
};
