/* Added to the linker's own script (INSERT): the runtime's objects bring
   unwind tables, which nothing here reads (no exceptions, no unwinder), and
   the compiler's version notes. */
SECTIONS
{
  /DISCARD/ : { *(.eh_frame) *(.eh_frame.*) *(.rdata$zzz) }
}
INSERT BEFORE .text;
