// The core archive. The lobby takes the presence of its folder to mean that the content folder is set up.
{ 'ver.txt': '1\n' }
